#pragma once

#include <windows.h>

#include <cwchar>
#include <string>

// The translation tip on show, as the test programs find it: a visible top-level window
// of the class "CPPToolTip", whose window text is the tip's plain text.
namespace vokabix::test {

inline BOOL CALLBACK FindVisibleTip(HWND window, LPARAM found) {
    wchar_t className[32] = {};
    if (::IsWindowVisible(window) && ::GetClassNameW(window, className, 32) > 0 &&
        std::wcscmp(className, L"CPPToolTip") == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

inline HWND VisibleTip() {
    HWND tip = nullptr;
    ::EnumWindows(FindVisibleTip, reinterpret_cast<LPARAM>(&tip));
    return tip;
}

inline std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace vokabix::test
