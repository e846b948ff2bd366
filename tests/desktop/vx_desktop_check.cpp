// For a real Windows 10 or 11 desktop (tests/desktop/check.ps1 runs it; Wine has no
// UI Automation text to find words with). Finds a word in the text of a window whose
// title holds the given part, rests the mouse on it with SendInput as a user would, and
// prints the text of the translation tip that appears.
// Usage: vx_desktop_check TITLE_PART WORD HEADWORD
//   exit code 0 when a tip opened whose first line starts with HEADWORD, 1 when not,
//   2 when the word could not be found on the screen.
#include <windows.h>

#include <uiautomation.h>
#include <wrl/client.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>
#include <thread>

#include "visible_tip_win.h"

namespace {

using Microsoft::WRL::ComPtr;

// How long TipText keeps looking for a tip before the check fails.
constexpr int kTipWaitMs = 3000;
// The mouse first goes this far to the left of the word, so that the next move really changes its
// position.
constexpr int kMoveAwayPixels = 40;

// Carries the title part into FindByTitle and the window out of it; found stays null when no title
// matches.
struct TitleSearch {
    const wchar_t* part;
    HWND found = nullptr;
};

// EnumWindows calls this for the top-level windows in turn until it returns FALSE, so the first
// visible match wins. The comparison heeds letter case, and titles are read up to 511 characters.
BOOL CALLBACK FindByTitle(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<TitleSearch*>(parameter);
    wchar_t title[512] = {};
    if (::IsWindowVisible(window) && ::GetWindowTextW(window, title, 512) > 0 &&
        std::wcsstr(title, search.part) != nullptr) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// The centre of the word's first row on the screen, through the text pattern of the
// first element under the window that has one.
bool FindWord(HWND window, const wchar_t* word, POINT& centre) {
    // COM must already be started on this thread, which wmain does before it calls here.
    ComPtr<IUIAutomation> automation;
    if (FAILED(::CoCreateInstance(__uuidof(CUIAutomation), nullptr, CLSCTX_INPROC_SERVER,
                                  __uuidof(IUIAutomation),
                                  reinterpret_cast<void**>(automation.GetAddressOf())))) {
        std::fputs("no UI Automation client\n", stderr);
        return false;
    }
    ComPtr<IUIAutomationElement> root;
    VARIANT yes{};
    yes.vt = VT_BOOL;
    yes.boolVal = VARIANT_TRUE;
    ComPtr<IUIAutomationCondition> hasText;
    ComPtr<IUIAutomationElement> holder;
    ComPtr<IUIAutomationTextPattern> pattern;
    ComPtr<IUIAutomationTextRange> document;
    ComPtr<IUIAutomationTextRange> found;
    BSTR text = ::SysAllocString(word);
    SAFEARRAY* rows = nullptr;
    // The chain stops at the first failure, so each step can use the pointers set before it.
    // FindFirst and FindText can succeed and still find nothing, which is why holder and found are
    // tested apart from the result codes. FindText searches forward and ignores case.
    const bool located =
        SUCCEEDED(automation->ElementFromHandle(window, root.GetAddressOf())) &&
        SUCCEEDED(automation->CreatePropertyCondition(UIA_IsTextPatternAvailablePropertyId, yes,
                                                      hasText.GetAddressOf())) &&
        SUCCEEDED(root->FindFirst(TreeScope_Subtree, hasText.Get(), holder.GetAddressOf())) &&
        holder &&
        SUCCEEDED(holder->GetCurrentPatternAs(UIA_TextPatternId, __uuidof(IUIAutomationTextPattern),
                                              reinterpret_cast<void**>(pattern.GetAddressOf()))) &&
        pattern && SUCCEEDED(pattern->get_DocumentRange(document.GetAddressOf())) &&
        SUCCEEDED(document->FindText(text, FALSE, TRUE, found.GetAddressOf())) && found &&
        SUCCEEDED(found->GetBoundingRectangles(&rows)) && rows != nullptr;
    ::SysFreeString(text);
    if (!located) {
        return false;
    }
    double* values = nullptr;
    LONG upper = -1;
    bool placed = false;
    // The rectangles come as one flat array of doubles, four to a row of text: left, top, width
    // and height. An upper bound of at least 3 means one whole row; text that is not visible gives
    // an empty array and fails here.
    if (SUCCEEDED(::SafeArrayGetUBound(rows, 1, &upper)) && upper >= 3 &&
        SUCCEEDED(::SafeArrayAccessData(rows, reinterpret_cast<void**>(&values)))) {
        // A left edge of 100 and a width of 50 give x = 125.
        centre = {static_cast<LONG>(values[0] + values[2] / 2),
                  static_cast<LONG>(values[1] + values[3] / 2)};
        ::SafeArrayUnaccessData(rows);
        placed = true;
    }
    ::SafeArrayDestroy(rows);
    return placed;
}

void MoveMouse(POINT point) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // SendInput takes absolute positions from 0 to 65535 and not pixels. The left edge of the
    // virtual screen is subtracted first, as it is negative when a monitor stands left of the
    // primary one. On a single screen 1920 wide, x = 960 becomes 960 * 65535 / 1919, cut to 32784.
    input.mi.dx = static_cast<LONG>((point.x - ::GetSystemMetrics(SM_XVIRTUALSCREEN)) * 65535.0 /
                                    (::GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1));
    input.mi.dy = static_cast<LONG>((point.y - ::GetSystemMetrics(SM_YVIRTUALSCREEN)) * 65535.0 /
                                    (::GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1));
    // MOUSEEVENTF_VIRTUALDESK spreads the range over all monitors; without it the same numbers
    // would refer to the primary monitor alone.
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    if (::SendInput(1, &input, sizeof(input)) != 1) {
        std::fputs("SendInput was refused (another desktop, or a program of higher rights)\n",
                   stderr);
    }
}

// Looks every 50 ms and returns the text of the first tip it sees, or an empty string when there
// is none. A wait of 3000 makes 61 looks, at 0, 50 and so on up to 3000.
std::wstring TipText(int waitMs) {
    for (int waited = 0; waited <= waitMs; waited += 50) {
        if (const HWND tip = vokabix::test::VisibleTip()) {
            return vokabix::test::WindowText(tip);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

// Text shorter than the start fails, so when no tip opened the check fails for any headword that
// is not empty.
bool StartsWithIgnoringCase(const std::wstring& text, const wchar_t* start) {
    const std::size_t length = std::wcslen(start);
    if (text.size() < length) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (std::towlower(text[i]) != std::towlower(start[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fputs("usage: vx_desktop_check TITLE_PART WORD HEADWORD\n", stderr);
        return 2;
    }
    ::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    if (FAILED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        return 2;
    }
    TitleSearch search{argv[1]};
    ::EnumWindows(FindByTitle, reinterpret_cast<LPARAM>(&search));
    // In physical pixels, since the process has been made aware of the DPI of each monitor; the
    // rectangles and the mouse positions then use the same scale.
    POINT word{};
    if (search.found == nullptr || !FindWord(search.found, argv[2], word)) {
        std::fwprintf(stderr, L"not found: \"%ls\" in a window titled \"...%ls...\"\n", argv[2],
                      argv[1]);
        ::CoUninitialize();
        return 2;
    }
    ::SetForegroundWindow(search.found);
    MoveMouse({word.x - kMoveAwayPixels, word.y});
    // Leaves time for the window to come to the front and for the first move to take effect before
    // the mouse goes to the word.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    MoveMouse(word);
    const std::wstring tip = TipText(kTipWaitMs);
    const bool passed = StartsWithIgnoringCase(tip, argv[3]);
    // Prints the first line of the tip. Without a line end find gives npos, and substr then takes
    // the whole text.
    std::wprintf(L"%ls %ls at (%ld, %ld): %ls\n", passed ? L"PASS" : L"FAIL", argv[2], word.x,
                 word.y, tip.empty() ? L"(no tip)" : tip.substr(0, tip.find(L'\n')).c_str());
    ::CoUninitialize();
    return passed ? 0 : 1;
}
