// Runs under Wine (or Windows) with a display: CaptureAt on real controls.
#include <windows.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include "capture/automation_source_win.h"
#include "capture/capture_at_win.h"
#include "diagnostics/recording_log.h"
#include "lookup/word_extraction.h"

namespace vokabix {
namespace {

// Puts real child controls on a visible popup and runs CaptureAt on them by handle. The popup
// stands at 120,80 and a child at 10,10 inside it, so children cover 130 to 690 across and 90 to
// 350 down, and the fixed point 200,100 used below is inside.
class CaptureAtWin : public testing::Test {
protected:
    void SetUp() override {
        // Loading the library registers the rich edit class, which must exist before a child of
        // that class is created.
        richEditLibrary_ = LoadLibraryW(L"riched20.dll");
        host_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 120, 80, 600, 300,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(host_, nullptr);
    }
    void TearDown() override {
        // Destroying the host destroys its children too. This comes before the library is
        // released, because their window procedure lives in it.
        DestroyWindow(host_);
        FreeLibrary(richEditLibrary_);
    }

    HWND Child(const wchar_t* className, const wchar_t* text, DWORD style) {
        return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 560, 260,
                               host_, nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    static hook::ScreenPoint OnChar(HWND edit, int index) {
        // The control packs the character's client position into one value. The casts to short
        // keep a negative coordinate negative when the text is scrolled, and the small offsets
        // move the point from the corner into the character.
        const auto place = static_cast<DWORD>(SendMessageW(edit, EM_POSFROMCHAR, index, 0));
        POINT point{static_cast<short>(LOWORD(place)) + 2, static_cast<short>(HIWORD(place)) + 3};
        ClientToScreen(edit, &point);
        return {point.x, point.y};
    }

    // What the controller makes of it.
    static CandidateList Candidates(const SourceText& read) {
        // A read without a request gives an empty list, so tests can look at the list either way.
        CandidateList candidates;
        if (read.request) {
            extractCandidates(*read.request, candidates);
        }
        return candidates;
    }

    static std::vector<std::u16string> Texts(const CandidateList& candidates) {
        std::vector<std::u16string> texts;
        for (const WordCandidate& candidate : candidates) {
            texts.push_back(candidate.text);
        }
        return texts;
    }

    HMODULE richEditLibrary_ = nullptr;
    HWND host_ = nullptr;
    // The log is declared before the source built on it, since members are constructed in this
    // order.
    RecordingLog log_;
    TextSourceWin source_{log_};
};

TEST_F(CaptureAtWin, EditControlGivesTheWordAndItsPhrases) {
    const HWND edit = Child(L"Edit", L"please turn it off now", 0);

    const SourceText read =
        source_.CaptureAt(reinterpret_cast<std::uintptr_t>(edit), OnChar(edit, 8));

    EXPECT_FALSE(read.answerPending);
    // The order matters, because the lookup walks from the front: phrases come first and the bare
    // word last. "turn off" comes from leaving out the word between the two.
    EXPECT_EQ(Texts(Candidates(read)),
              (std::vector<std::u16string>{u"please turn it", u"turn it off", u"turn off",
                                           u"turn it", u"please turn", u"turn"}));
}

TEST_F(CaptureAtWin, SecondLineOfAMultiLineEditControl) {
    // The first line and its break take 12 characters, so the second line starts at 12 and index
    // 20 is the middle letter of its last word.
    const HWND edit = Child(L"Edit", L"first line\r\nПривет мир", ES_MULTILINE);

    const SourceText read =
        source_.CaptureAt(reinterpret_cast<std::uintptr_t>(edit), OnChar(edit, 20));
    const CandidateList candidates = Candidates(read);

    ASSERT_FALSE(candidates.empty());
    EXPECT_EQ(candidates.back().text, u"мир");
    // The box of the second line: from the first character of that line down to one line
    // below it, across the control.
    const hook::ScreenPoint second = OnChar(edit, 12);
    const std::optional<TipRect>& box = read.line;
    ASSERT_TRUE(box);
    // OnChar adds 3 to the vertical position, so taking 3 away gives the top of the row. The
    // height is then the distance between the tops of the two rows.
    EXPECT_EQ(box->top, second.y - 3);
    EXPECT_EQ(box->Height(), second.y - 3 - (OnChar(edit, 0).y - 3));
    EXPECT_LE(box->left, second.x);
    EXPECT_GE(box->right, OnChar(edit, 21).x);
}

TEST_F(CaptureAtWin, OtherSourcesTellNoLineBox) {
    const HWND edit = Child(L"Edit", L"word", 0);
    EXPECT_TRUE(source_.CaptureAt(reinterpret_cast<std::uintptr_t>(edit), OnChar(edit, 1)).line);
    const HWND button = Child(L"BUTTON", L"word", 0);
    EXPECT_FALSE(source_.CaptureAt(reinterpret_cast<std::uintptr_t>(button), {200, 100}).line);
}

TEST_F(CaptureAtWin, RichEditIsLeftToTheHookLibrary) {
    const HWND edit = Child(RICHEDIT_CLASSW, L"one two", ES_MULTILINE);

    // The text is not in the result; answerPending tells the caller that it has to be asked for
    // and will arrive later.
    const SourceText read = source_.CaptureAt(reinterpret_cast<std::uintptr_t>(edit), {200, 100});

    EXPECT_TRUE(read.answerPending);
    EXPECT_FALSE(read.request);
}

// Windows 11 Notepad's class: a superclass of RICHEDIT50W under another name.
TEST_F(CaptureAtWin, ARichEditSuperclassIsLeftToTheHookLibrary) {
    // This library registers the class that is copied next, so it has to be loaded first.
    LoadLibraryW(L"msftedit.dll");
    WNDCLASSEXW base{};
    base.cbSize = sizeof(base);
    ASSERT_TRUE(GetClassInfoExW(nullptr, MSFTEDIT_CLASS, &base));
    // The copy keeps the base class's window procedure and extra bytes and changes only the owner
    // and the name, so the control behaves as a rich edit but cannot be recognised by its class
    // name.
    base.hInstance = GetModuleHandleW(nullptr);
    base.lpszClassName = L"RichEditD2DPT";
    ASSERT_NE(RegisterClassExW(&base), 0);
    const HWND edit = Child(L"RichEditD2DPT", L"one two", ES_MULTILINE);
    ASSERT_NE(edit, nullptr);

    const SourceText read = source_.CaptureAt(reinterpret_cast<std::uintptr_t>(edit), {200, 100});

    EXPECT_TRUE(read.answerPending);
    EXPECT_FALSE(read.automationPending);
    // The window goes first, because a class cannot be unregistered while a window of it exists.
    DestroyWindow(edit);
    UnregisterClassW(L"RichEditD2DPT", GetModuleHandleW(nullptr));
}

TEST_F(CaptureAtWin, OtherWindowsGiveNothing) {
    const HWND button = Child(L"Button", L"OK", 0);
    // UI Automation switched off in the settings reads nothing either.
    Settings settings;
    settings.UIAutomation = 0;
    AutomationSourceWin automation(settings, host_);
    TextSourceWin withAutomation(log_, &automation);

    // Both sources must give the same empty result, for a button and for the window value 0.
    for (TextSourceWin* source : {&source_, &withAutomation}) {
        for (const std::uint64_t window :
             {static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(button)),
              std::uint64_t{0}}) {
            const SourceText read = source->CaptureAt(window, {200, 100});
            EXPECT_FALSE(read.answerPending);
            EXPECT_FALSE(read.automationPending);
            EXPECT_FALSE(read.request);
        }
    }
}

}  // namespace
}  // namespace vokabix
