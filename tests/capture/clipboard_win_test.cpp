// Runs under Wine (or Windows) with a display: the selection copy over the real
// clipboard, with the application's copy played by the test.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "capture/clipboard_win.h"
#include "capture/selection_system_win.h"
#include "capture/selection_translation.h"
#include "lookup/word_extraction.h"

namespace vokabix {
namespace {

// Needs the clipboard open. The block must be movable for SetClipboardData, and once that call
// succeeds the system owns it, so it is not freed here. The size is in bytes and, for text, has to
// include the terminator.
void PutOnClipboard(UINT format, const void* data, std::size_t size) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(block), data, size);
    GlobalUnlock(block);
    SetClipboardData(format, block);
}

void ReplaceClipboard(const std::wstring& text) {
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Drops every format, so nothing of the earlier content remains beside the new text.
    EmptyClipboard();
    PutOnClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    CloseClipboard();
}

// Returns an empty string both when the clipboard can't be opened and when it has no text. The
// text is copied out before the unlock and the close, because the block stays the clipboard's
// property.
std::wstring ClipboardText() {
    std::wstring text;
    if (OpenClipboard(nullptr)) {
        if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(data));
            GlobalUnlock(data);
        }
        CloseClipboard();
    }
    return text;
}

// The focused application: copies its selection when the C goes down.
class CopyingApplication final : public SelectionSystem {
public:
    // If both selections are set, this one wins. If both are empty, the application still clears
    // the clipboard and puts nothing on it.
    std::string ansiSelection;
    std::wstring selection;

    void SetData(std::uint32_t, std::int64_t) override {}
    void JoinClipboardViewers() override {}
    void LeaveClipboardViewers() override {}
    // The same names are given for any handle, so the tests can pass 0x700 without creating such a
    // window.
    std::u16string ProcessNameOf(std::uint64_t) override { return u"notepad.exe"; }
    std::u16string ClassNameOf(std::uint64_t) override { return u"Edit"; }
    void SendKey(std::uint16_t virtualKey, std::uint32_t flags) override {
        // The flags must match exactly, so other keys, and C with different flags, copy nothing.
        if (virtualKey != kVirtualKeyC || flags != kKeyEventExtended || !OpenClipboard(nullptr)) {
            return;
        }
        EmptyClipboard();
        if (!ansiSelection.empty()) {
            PutOnClipboard(CF_TEXT, ansiSelection.c_str(), ansiSelection.size() + 1);
        } else if (!selection.empty()) {
            PutOnClipboard(CF_UNICODETEXT, selection.c_str(),
                           (selection.size() + 1) * sizeof(wchar_t));
        }
        CloseClipboard();
    }
    // Returns at once: the copy is complete when SendKey returns, so there is nothing to wait for.
    void Sleep(std::uint32_t) override {}
};

class ClipboardWinTest : public testing::Test {
protected:
    // Overwrites whatever the desktop's clipboard held and gives each test the same known content
    // to find again.
    void SetUp() override { ReplaceClipboard(L"old text"); }

    ClipboardWin clipboard_;
    CopyingApplication application_;
    // Declared after the two objects it is built from, since members are constructed in this
    // order.
    SelectionTranslation selection_{application_, clipboard_};

    // The copy and the candidates the capture controller cuts out of it.
    CandidateList CopySelection(std::uint64_t window) {
        CandidateList candidates;
        // Without a copied text the list stays empty, so a failed copy and a text without words
        // look alike to the tests.
        if (const auto request = selection_.CopySelection(window)) {
            extractCandidates(*request, candidates);
        }
        return candidates;
    }
};

TEST_F(ClipboardWinTest, SnapshotPutsEveryBlockBack) {
    // A format that isn't text shows that the snapshot keeps more than strings.
    const UINT privateFormat = RegisterClipboardFormatW(L"VokabixTestFormat");
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The 8 bytes are the seven letters and the terminator. The clipboard isn't emptied first, so
    // "old text" stays beside the new block.
    PutOnClipboard(privateFormat, "private", 8);
    CloseClipboard();

    {
        ClipboardSnapshot snapshot(clipboard_);
        snapshot.Save();
        // Saving also has to empty the clipboard, or old text could be taken for a new copy.
        EXPECT_EQ(ClipboardText(), L"");
        // Plays the application's copy, which Restore has to replace with the saved blocks.
        ReplaceClipboard(L"copied selection");
        snapshot.Restore();
    }

    EXPECT_EQ(ClipboardText(), L"old text");
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HANDLE data = GetClipboardData(privateFormat);
    ASSERT_NE(data, nullptr);
    // The data is compared while the clipboard is still open, as the handle is good only until it
    // closes.
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "private");
    GlobalUnlock(data);
    CloseClipboard();
}

TEST_F(ClipboardWinTest, SelectionIsReadAndTheClipboardRestored) {
    application_.selection = L"  Hello, world!  ";

    const CandidateList candidates = CopySelection(0x700);

    // The comma ends the phrase, so "Hello" stands alone and no candidate joins it with "world".
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates.back().text, u"Hello");
    EXPECT_EQ(ClipboardText(), L"old text");
}

TEST_F(ClipboardWinTest, EightBitSelectionIsReadInTheRussianCodePage) {
    // One byte a letter, with no hint of the encoding: the three bytes must come back as the three
    // Cyrillic letters expected below.
    application_.ansiSelection = "\xEC\xE8\xF0";

    const CandidateList candidates = CopySelection(0x700);

    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.back().text, u"мир");
    EXPECT_EQ(ClipboardText(), L"old text");
}

TEST_F(ClipboardWinTest, NothingCopiedLeavesTheOldContent) {
    const CandidateList candidates = CopySelection(0x700);

    // The application emptied the clipboard although it had no selection, so the old text is there
    // afterwards only if it was put back.
    EXPECT_TRUE(candidates.empty());
    EXPECT_EQ(ClipboardText(), L"old text");
}

TEST(SelectionSystemWin, NamesTheProcessAndClassOfAWindow) {
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    SelectionSystemWin system(window, nullptr);

    // This is the test's own executable, so renaming the test program breaks the expectation.
    EXPECT_EQ(system.ProcessNameOf(reinterpret_cast<std::uintptr_t>(window)),
              u"capture_win_tests.exe");
    // Windows matches class names without regard to case but reports the registered spelling,
    // hence "Static" for a window created as "STATIC".
    EXPECT_EQ(system.ClassNameOf(reinterpret_cast<std::uintptr_t>(window)), u"Static");
    system.SetData(3, 1);
    DestroyWindow(window);
}

}  // namespace
}  // namespace vokabix
