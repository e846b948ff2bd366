/*
 * Runs SelectionTranslation against a clipboard and a system held in memory, and checks the order
 * in which it saves the clipboard, sends the copy keys, reads the result and restores what was
 * there. Both fakes append to one shared log, so calls made through different interfaces can be
 * compared as a single sequence. The fake system also plays the application: when C goes down it
 * puts the selection on the fake clipboard, where the code under test then finds it. The fixture
 * turns the returned request into word candidates, which the tests compare.
 */
#include "capture/selection_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "capture/selection_text.h"
#include "hooklib/hook_protocol.h"
#include "lookup/word_extraction.h"

namespace vokabix {
namespace {

// Converts unit by unit to char, so ASCII survives and Cyrillic does not. That is enough for log
// entries, failure messages and the 8-bit copy of an ASCII selection.
std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

// The clipboard as an ordered list of formats with their data, and its blocks as
// numbered copies so that leaks and double frees show.
class FakeClipboard final : public Clipboard {
public:
    explicit FakeClipboard(std::vector<std::string>& log) : log_(log) {}

    std::vector<std::pair<std::uint32_t, std::string>> content;
    // Formats for which CopyBlock gives 0, standing for clipboard data that is a handle and not a
    // block of memory.
    std::vector<std::uint32_t> notBlocks;
    // Formats that HandOver turns down; the block then stays in liveBlocks until the caller frees
    // it.
    std::vector<std::uint32_t> refused;
    int failOpens = 0;  // this many Open calls fail, counted from the next one
    // Used up before failOpens: with 2 here and failOpens at 1, the first two opens succeed and
    // the third fails.
    int opensBeforeFailing = 0;

    // Blocks that were copied and have been neither handed over nor freed. An empty map at the end
    // of a test means that nothing leaked.
    std::map<ClipboardBlock, std::string> liveBlocks;

    bool Open() override {
        if (opensBeforeFailing > 0) {
            --opensBeforeFailing;
        } else if (failOpens > 0) {
            --failOpens;
            log_.push_back("open failed");
            return false;
        }
        log_.push_back("open");
        return true;
    }
    void Close() override { log_.push_back("close"); }
    void Empty() override {
        log_.push_back("empty");
        content.clear();
    }
    // An enumeration that begins and ends with 0: passing 0 gives the first format, passing a
    // format gives the one behind it in content, and a format that is not there ends the walk.
    std::uint32_t NextFormat(std::uint32_t after) override {
        auto it = content.begin();
        if (after != 0) {
            it = std::find_if(content.begin(), content.end(),
                              [after](const auto& entry) { return entry.first == after; });
            if (it != content.end()) {
                ++it;
            }
        }
        return it == content.end() ? 0 : it->first;
    }
    // The format must be one that content holds, such as NextFormat returns, because the result of
    // the search is used unchecked.
    ClipboardBlock CopyBlock(std::uint32_t format) override {
        if (std::ranges::count(notBlocks, format) != 0) {
            return 0;
        }
        const auto it =
            std::ranges::find(content, format, &std::pair<std::uint32_t, std::string>::first);
        log_.push_back("copy " + std::to_string(format));
        // The increment comes first, so numbering starts at 1 and 0 stays free to mean that there
        // is no block.
        liveBlocks[++lastBlock_] = it->second;
        return lastBlock_;
    }
    // Success passes ownership to the clipboard, so the block leaves liveBlocks and freeing it
    // afterwards would fail the check in Free. After a refusal the caller still owns it.
    bool HandOver(std::uint32_t format, ClipboardBlock block) override {
        if (std::ranges::count(refused, format) != 0) {
            log_.push_back("refused " + std::to_string(format));
            return false;
        }
        log_.push_back("set " + std::to_string(format));
        content.emplace_back(format, liveBlocks.at(block));
        liveBlocks.erase(block);
        return true;
    }
    void Free(ClipboardBlock block) override {
        log_.push_back("free");
        EXPECT_EQ(liveBlocks.erase(block), 1u) << "block " << block << " freed twice";
    }
    // The position in content decides, not a fixed preference, so 8-bit text that was placed ahead
    // of Unicode text is the one reported.
    std::uint32_t FirstTextFormat() override {
        for (const auto& [format, data] : content) {
            if (format == kClipboardUnicodeText || format == kClipboardText ||
                format == kClipboardOemText) {
                return format;
            }
        }
        return 0;
    }
    std::u16string UnicodeText() override {
        log_.push_back("read unicode");
        const std::string& bytes = Data(kClipboardUnicodeText);
        std::u16string text;
        // Two bytes make one unit, low byte first: 0x3C 0x04 gives U+043C. The casts to unsigned
        // char keep bytes from 0x80 up from being sign-extended into the other half.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
        }
        return text;
    }
    std::string AnsiText() override {
        log_.push_back("read ansi");
        return Data(kClipboardText);
    }
    // The locale becomes an entry in content like other formats, and its log entry lets a test
    // compare its place with that of the read.
    void PutLocale(std::uint32_t locale) override {
        log_.push_back("locale " + std::to_string(locale));
        content.emplace_back(kClipboardLocale, std::to_string(locale));
    }

    // Writes no log entry, since it stands for the test's setup or the application's copy and not
    // for a call by the code under test.
    void PutUnicode(std::u16string_view text) {
        std::string bytes;
        for (const char16_t unit : text) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
        content.emplace_back(kClipboardUnicodeText, bytes);
    }

private:
    const std::string& Data(std::uint32_t format) {
        return std::ranges::find(content, format, &std::pair<std::uint32_t, std::string>::first)
            ->second;
    }

    std::vector<std::string>& log_;
    ClipboardBlock lastBlock_ = 0;
};

// The system, with an application that copies its selection when it sees the C.
class FakeSystem final : public SelectionSystem {
public:
    FakeSystem(std::vector<std::string>& log, FakeClipboard& clipboard)
        : log_(log), clipboard_(clipboard) {}

    std::u16string selection;
    bool ansiApplication = false;
    std::u16string processName = u"notepad.exe";
    std::u16string className = u"Edit";

    void SetData(std::uint32_t code, std::int64_t value) override {
        // Any code other than SD_QUIETKEYS is logged under a different word, so an unexpected
        // setting would show in a comparison of the whole log.
        log_.push_back((code == hook::SD_QUIETKEYS ? "quiet " : "setdata ") +
                       std::to_string(value));
    }
    void JoinClipboardViewers() override { log_.push_back("join viewers"); }
    void LeaveClipboardViewers() override { log_.push_back("leave viewers"); }
    std::u16string ProcessNameOf(std::uint64_t) override { return processName; }
    std::u16string ClassNameOf(std::uint64_t) override { return className; }
    void SendKey(std::uint16_t virtualKey, std::uint32_t flags) override {
        char entry[32];
        std::snprintf(entry, sizeof entry, "key %x %u", virtualKey, flags);
        log_.push_back(entry);
        // The copy happens on the press of C alone: the release carries other flags, 3 against 1
        // in the expected log. With an empty selection the clipboard stays as it was, as in an
        // application with nothing selected.
        if (virtualKey == kVirtualKeyC && flags == kKeyEventExtended && !selection.empty()) {
            if (ansiApplication) {
                clipboard_.content.emplace_back(kClipboardText, Narrow(selection));
            } else {
                clipboard_.PutUnicode(selection);
            }
        }
    }
    // Records the wait without waiting, so the tests can check the delay and still run at full
    // speed.
    void Sleep(std::uint32_t milliseconds) override {
        log_.push_back("sleep " + std::to_string(milliseconds));
    }

private:
    std::vector<std::string>& log_;
    FakeClipboard& clipboard_;
};

// Logs the candidate texts in the order received. The other overrides do nothing, as the fixture
// calls TranslateCandidates alone.
class FakeView final : public TranslationView {
public:
    explicit FakeView(std::vector<std::string>& log) : log_(log) {}
    void TranslateCandidates(const CandidateList& candidates, std::optional<TipRect>) override {
        std::string entry = "translate";
        for (const WordCandidate& candidate : candidates) {
            entry += " [" + Narrow(candidate.text) + "]";
        }
        log_.push_back(entry);
    }
    void HideTranslation() override {}
    void NextResult() override {}
    void PreviousResult() override {}
    bool IsShownWithoutResults() override { return false; }
    void NoteSource(std::u16string, std::u16string) override {}
    void AddToStudyList() override {}
    std::optional<TipStudyMark> StudyMark() override { return std::nullopt; }

private:
    std::vector<std::string>& log_;
};

// An arbitrary handle other than 0. The fakes ignore its value, but 0 is one of the cases that
// must be left alone.
constexpr std::uint64_t kWindow = 0x700;

// Starts each test with "old text" on the clipboard as Unicode, so there is something to save and
// restore unless the test changes it.
class SelectionCopy : public testing::Test {
protected:
    SelectionCopy() { clipboard_.PutUnicode(u"old text"); }

    // The order of these members matters: the fakes keep references to the log and are passed to
    // selection_. Members are built from the top down and destroyed from the bottom up, so the log
    // outlives whatever writes to it.
    std::vector<std::string> log_;
    FakeClipboard clipboard_{log_};
    FakeSystem system_{log_, clipboard_};
    FakeView view_{log_};
    SelectionTranslation selection_{system_, clipboard_};

    // The copy and what the capture controller makes of it.
    void TranslateSelectionOf(std::uint64_t window) {
        // Words are extracted after CopySelectionOf has returned, so the "translate" entry comes
        // behind those of the restore. Without candidates the view is not called and no such entry
        // appears.
        const CandidateList candidates = Candidates(selection_.CopySelectionOf(window));
        if (!candidates.empty()) {
            view_.TranslateCandidates(candidates, std::nullopt);
        }
    }
    CandidateList CopySelection(std::uint64_t window) {
        return Candidates(selection_.CopySelection(window));
    }

private:
    // A missing request becomes an empty list, so the tests can judge either outcome by the
    // candidates alone.
    static CandidateList Candidates(const std::optional<CaptureRequest>& request) {
        CandidateList candidates;
        if (request) {
            extractCandidates(*request, candidates);
        }
        return candidates;
    }
};

TEST_F(SelectionCopy, SavesCopiesReadsAndRestoresInOrder) {
    system_.selection = u"turn off";

    TranslateSelectionOf(kWindow);

    // The clipboard is opened three times: to save and empty it, to read the copy, and to restore.
    // Format 13 is Unicode text; keys 11 and 43 are the hexadecimal codes of Ctrl and C, with
    // flags 1 for a press and 3 for a release. C is released before Ctrl. Quiet mode goes on first
    // and off last, around the viewer registration, so the key presses and clipboard changes fall
    // inside both. The candidates run from the longer phrase to the single word, which is why
    // other tests look at back().
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "quiet 1",       "join viewers", "open",
                        "copy 13",       "empty",        "close",
                        "key 11 1",      "key 43 1",     "sleep 20",
                        "key 43 3",      "key 11 3",     "open",
                        "read unicode",  "close",        "open",
                        "empty",         "set 13",       "close",
                        "leave viewers", "quiet 0",      "translate [turn off] [turn]"}));
}

TEST_F(SelectionCopy, ClipboardHoldsWhatItHeldBefore) {
    system_.selection = u"copied";
    // The number lies in the range Windows gives to registered formats, 0xC000 to 0xFFFF, so this
    // entry shows that data other than text is restored too.
    clipboard_.content.emplace_back(49161, "private data");

    TranslateSelectionOf(kWindow);

    // Also shows that the application's copy is gone: without emptying the clipboard before the
    // restore there would be three entries, "copied" among them.
    EXPECT_EQ(clipboard_.content.size(), 2u);
    EXPECT_EQ(clipboard_.UnicodeText(), u"old text");
    EXPECT_EQ(clipboard_.content[1],
              (std::pair<std::uint32_t, std::string>{49161, "private data"}));
    EXPECT_TRUE(clipboard_.liveBlocks.empty());
}

TEST_F(SelectionCopy, NothingSelectedTranslatesNothing) {
    TranslateSelectionOf(kWindow);

    // The old text is put back once even though no new text arrived. As it was emptied out before
    // the keys were sent, it is not mistaken for a selection, and "quiet 0" stays the last entry.
    EXPECT_EQ(std::ranges::count(log_, "set 13"), 1);
    EXPECT_EQ(log_.back(), "quiet 0");
}

TEST_F(SelectionCopy, DibV5AndNonBlocksAreNotSaved) {
    // This format is the 17 that the log is searched for below. Format 2 is a bitmap handle on
    // Windows, and the fake gives no block for it, so after the restore the text alone is left.
    clipboard_.content.emplace_back(kClipboardDibV5, "bitmap");
    clipboard_.content.emplace_back(2, "bitmap handle");
    clipboard_.notBlocks.push_back(2);

    const CandidateList candidates = CopySelection(kWindow);

    EXPECT_EQ(std::ranges::count(log_, "copy 17"), 0);
    // The length is given because the string holds zero bytes, at which a plain literal would end:
    // 8 characters of two bytes make 16.
    EXPECT_EQ(clipboard_.content,
              (std::vector<std::pair<std::uint32_t, std::string>>{
                  {kClipboardUnicodeText, std::string("o\0l\0d\0 \0t\0e\0x\0t\0", 16)}}));
}

TEST_F(SelectionCopy, RefusedBlockIsFreed) {
    // The saved old text is the single block of this run, so when it is refused exactly one "free"
    // must follow.
    clipboard_.refused.push_back(kClipboardUnicodeText);

    const CandidateList candidates = CopySelection(kWindow);

    EXPECT_TRUE(clipboard_.liveBlocks.empty());
    EXPECT_EQ(std::ranges::count(log_, "free"), 1);
}

TEST_F(SelectionCopy, SnapshotIsFreedWhenTheClipboardCannotBeOpenedToRestore) {
    // Lets the opens for saving and for reading through and fails the third, the one for
    // restoring.
    clipboard_.opensBeforeFailing = 2;
    clipboard_.failOpens = 1;
    system_.selection = u"copied";

    const CandidateList candidates = CopySelection(kWindow);

    EXPECT_TRUE(clipboard_.liveBlocks.empty());
    // The copy was read before the failing open, so the failure costs the old contents but not the
    // result.
    EXPECT_EQ(candidates.back().text, u"copied");
}

TEST_F(SelectionCopy, UnopenableClipboardIsNeitherSavedNorEmptied) {
    // The first open is the one for saving, so this failure skips both the snapshot and the
    // emptying.
    clipboard_.failOpens = 1;

    const CandidateList candidates = CopySelection(kWindow);

    // The application copied nothing, so the old text is read; the restore then leaves
    // the clipboard empty.
    EXPECT_EQ(candidates.back().text, u"old");
    EXPECT_TRUE(clipboard_.content.empty());
}

TEST_F(SelectionCopy, EightBitTextIsReadAfterTheLocaleIsSet) {
    system_.ansiApplication = true;
    system_.selection = u"hello";

    const CandidateList candidates = CopySelection(kWindow);

    // 1049 is 0x0419, the Russian locale. If its entry were missing, find would give the end of
    // the log, which is not less than the position of the read, so the comparison would fail then
    // too.
    const auto locale = std::ranges::find(log_, "locale 1049");
    const auto read = std::ranges::find(log_, "read ansi");
    EXPECT_LT(locale, read);
    ASSERT_NE(read, log_.end());
    EXPECT_EQ(candidates.back().text, u"hello");
}

TEST_F(SelectionCopy, EightBitTextIsInTheRussianCodePage) {
    clipboard_.content.clear();
    clipboard_.content.emplace_back(kClipboardText, "\xEC\xE8\xF0");  // мир in Windows-1251
    // With the open for saving failing, the clipboard is not emptied, and the bytes placed above
    // are what the later open reads.
    clipboard_.failOpens = 1;

    const CandidateList candidates = CopySelection(kWindow);

    ASSERT_FALSE(candidates.empty());
    // Windows-1251 keeps the Russian letters from 0xC0 up in Unicode order, 0x350 lower: 0xEC +
    // 0x350 is U+043C.
    EXPECT_EQ(candidates.back().text, u"мир");
}

TEST_F(SelectionCopy, EightBitTextWinsOverTheTextTheSystemConvertedFromIt) {
    clipboard_.content.clear();
    // Placed ahead of the Unicode text because FirstTextFormat goes by position. Windows likewise
    // lists the formats it converts itself after those the application supplied.
    clipboard_.content.emplace_back(kClipboardText, "\xEC\xE8\xF0");
    clipboard_.PutUnicode(u"\u00EC\u00E8\u00F0");  // what a Western code page makes of it
    clipboard_.failOpens = 1;

    const CandidateList candidates = CopySelection(kWindow);

    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.back().text, u"мир");
    EXPECT_EQ(std::ranges::count(log_, "read unicode"), 0);
}

TEST_F(SelectionCopy, ExcludedWindowsAreNotTouched) {
    // An excluded window must cause no key, no clipboard access and no change of quiet mode, hence
    // the empty log. Asking for the process and class names is allowed, as the fake does not log
    // that. The class systreeview32 in small letters must be recognised as well.
    struct Case {
        std::uint64_t window;
        std::u16string process;
        std::u16string className;
    };
    for (const Case& c : {Case{kWindow, u"TotalCmd.exe", u"TMyListBox"},
                          Case{kWindow, u"WINCMD32.EXE", u"TMyListBox"},
                          Case{kWindow, u"explorer.exe", u"SysListView32"},
                          Case{kWindow, u"explorer.exe", u"systreeview32"}, Case{0, u"", u""}}) {
        // One fixture serves all the cases, so entries left by an earlier case have to go first.
        log_.clear();
        system_.processName = c.process;
        system_.className = c.className;
        system_.selection = u"selected";

        const CandidateList candidates = CopySelection(c.window);

        EXPECT_TRUE(log_.empty()) << Narrow(c.process) << " " << Narrow(c.className);
        EXPECT_TRUE(candidates.empty());
    }
}

TEST_F(SelectionCopy, UnreadableProcessNameDoesNotExclude) {
    // The class is still Edit and the window is not 0, so the empty process name alone must not
    // stop the copy.
    system_.processName = u"";
    system_.selection = u"word";

    const CandidateList candidates = CopySelection(kWindow);

    EXPECT_EQ(candidates.back().text, u"word");
}

TEST_F(SelectionCopy, FirstWordOfTheTrimmedSelectionIsTranslated) {
    system_.selection = u"  Hello, world!  ";

    TranslateSelectionOf(kWindow);

    // Trimming leaves "Hello, world", and the one candidate is the word in front of the comma.
    EXPECT_EQ(log_.back(), "translate [Hello]");
}

TEST(TrimSelection, CutsTheSetFromBothEndsOnly) {
    // Characters of the set stay when they are inside the text: the apostrophe in "don't", and the
    // bracket after "first line", which has more text behind it. Text made up of such characters
    // alone becomes empty. The quotes « and » are not in the set.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"  Hello, world!  ", u"Hello, world"},
        {u"'quoted'", u"quoted"},
        {u"don't", u"don't"},
        {u"...", u""},
        {u"", u""},
        {u"\r\n\t(first line)\r\nsecond line.\r\n", u"first line)\r\nsecond line"},
        {u"~`!@#$%^&*-_=+\\|{}[];:\"<>/?word?", u"word"},
        {u"«слово»", u"«слово»"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(TrimSelection(text), trimmed) << Narrow(text);
    }
}

TEST(TrimSelection, TrimSetHoldsItsThirtySixCharacters) {
    EXPECT_EQ(TrimSet.size(), 36u);
    EXPECT_EQ(TrimSet.front(), u' ');
    // Positions 33 to 35 are the last three of the 36, so this also fixes the order at the end of
    // the set.
    EXPECT_EQ(TrimSet.substr(33), u"\t\r\n");
}

}  // namespace
}  // namespace vokabix
