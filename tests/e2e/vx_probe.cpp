// Looks at and pokes the running vokabix.exe from outside, as the system or a user would:
// counts its tray windows, sends it commands and the log-off query, clicks its icon, tells
// whether its menu or a dialog is open and closes that dialog, and times a rest from the
// cursor's arrival to the translation tip.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kTrayClass[] = L"VokabixTray";

int CountTrayWindows() {
    int count = 0;
    HWND window = nullptr;
    while ((window = ::FindWindowExW(nullptr, window, kTrayClass, nullptr)) != nullptr) {
        ++count;
    }
    return count;
}

struct WindowSearch {
    DWORD process = 0;
    const wchar_t* className = nullptr;
    HWND found = nullptr;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    wchar_t className[16] = {};
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == search->process && ::IsWindowVisible(window) &&
        ::GetClassNameW(window, className, 16) > 0 &&
        std::wcscmp(className, search->className) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of the tray's process: "#32768" a menu, "#32770" a dialog.
HWND VisibleWindowOf(HWND tray, const wchar_t* className) {
    WindowSearch search;
    search.className = className;
    ::GetWindowThreadProcessId(tray, &search.process);
    ::EnumWindows(&FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND OpenMenuOf(HWND tray) {
    return VisibleWindowOf(tray, L"#32768");
}
HWND OpenDialogOf(HWND tray) {
    return VisibleWindowOf(tray, L"#32770");
}

void CloseMenu(HWND menu) {
    ::PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    ::PostMessageW(menu, WM_KEYUP, VK_ESCAPE, 0);
}

// A right click on the icon opens the menu only once the tray is ready.
int WaitReady(HWND tray, int seconds) {
    const ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
    while (::GetTickCount64() < deadline) {
        ::PostMessageW(tray, WM_USER, 1, WM_RBUTTONUP);
        for (int i = 0; i < 10; ++i) {
            ::Sleep(20);
            if (const HWND menu = OpenMenuOf(tray)) {
                CloseMenu(menu);
                for (int j = 0; j < 100 && OpenMenuOf(tray) != nullptr; ++j) {
                    ::Sleep(20);
                }
                return OpenMenuOf(tray) == nullptr ? 0 : 3;
            }
        }
    }
    return 1;
}

HWND VisibleTipOf(HWND tray) {
    return VisibleWindowOf(tray, L"CPPToolTip");
}

// Prints "ready", waits until the cursor arrives at the point (the script moves it there),
// then prints the milliseconds until the tray's process shows a tip.
int TimeRest(HWND tray, POINT point, int timeoutMs) {
    std::puts("ready");
    std::fflush(stdout);
    const auto arrived = [&point] {
        POINT cursor{};
        return ::GetCursorPos(&cursor) && cursor.x == point.x && cursor.y == point.y;
    };
    ULONGLONG deadline = ::GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!arrived()) {
        if (::GetTickCount64() > deadline) {
            return 1;
        }
        ::Sleep(1);
    }
    LARGE_INTEGER frequency{};
    LARGE_INTEGER start{};
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&start);
    deadline = ::GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (VisibleTipOf(tray) == nullptr) {
        if (::GetTickCount64() > deadline) {
            return 1;
        }
        ::Sleep(2);
    }
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    std::printf("%lld\n", (now.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart);
    return 0;
}

int Usage() {
    std::fputs(
        "usage: vx_probe count | command ID | endsession | click left|right | menu-open |"
        " dialog-open | close-dialog | wait-ready SECONDS | rest-time X Y TIMEOUT_MS\n",
        stderr);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::wstring verb = argv[1];
    if (verb == L"count") {
        std::printf("%d\n", CountTrayWindows());
        return 0;
    }
    const HWND tray = ::FindWindowW(kTrayClass, nullptr);
    if (tray == nullptr) {
        std::fputs("vx_probe: no tray window\n", stderr);
        return 1;
    }
    if (verb == L"command" && argc == 3) {
        return ::PostMessageW(tray, WM_COMMAND, std::wcstoul(argv[2], nullptr, 10), 0) ? 0 : 1;
    }
    if (verb == L"endsession") {
        DWORD_PTR answer = 0;
        ::SendMessageTimeoutW(tray, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000,
                              &answer);
        std::printf("%d\n", static_cast<int>(answer));
        return answer == TRUE ? 0 : 1;
    }
    if (verb == L"click" && argc == 3) {
        const bool left = std::wcscmp(argv[2], L"left") == 0;
        return ::PostMessageW(tray, WM_USER, 1, left ? WM_LBUTTONUP : WM_RBUTTONUP) ? 0 : 1;
    }
    if (verb == L"menu-open") {
        std::printf("%d\n", OpenMenuOf(tray) != nullptr ? 1 : 0);
        return 0;
    }
    if (verb == L"dialog-open") {
        std::printf("%d\n", OpenDialogOf(tray) != nullptr ? 1 : 0);
        return 0;
    }
    if (verb == L"close-dialog") {
        const HWND dialog = OpenDialogOf(tray);
        return dialog != nullptr && ::PostMessageW(dialog, WM_COMMAND, IDOK, 0) ? 0 : 1;
    }
    if (verb == L"wait-ready" && argc == 3) {
        return WaitReady(tray, static_cast<int>(std::wcstol(argv[2], nullptr, 10)));
    }
    if (verb == L"rest-time" && argc == 5) {
        const POINT point{std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10)};
        return TimeRest(tray, point, static_cast<int>(std::wcstol(argv[4], nullptr, 10)));
    }
    return Usage();
}
