// Looks at and pokes the running vokabix.exe from outside, as the system or a user would:
// counts its tray windows, sends it commands and the log-off query, clicks its icon, tells
// whether its menu or a dialog is open and closes that dialog, and reads the controls of
// that dialog and where they are, for xdotool to point at. As a URL handler it notes what
// it was asked to open.
#include <windows.h>

#include <commctrl.h>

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

struct ControlSearch {
    int id = 0;
    HWND found = nullptr;
};

BOOL CALLBACK FindVisibleControl(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<ControlSearch*>(parameter);
    if (::GetDlgCtrlID(window) == search->id && ::IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible control of the open dialog, also one on a page of a property sheet.
HWND ControlOf(HWND dialog, int id) {
    ControlSearch search;
    search.id = id;
    ::EnumChildWindows(dialog, &FindVisibleControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void PrintUtf8(const wchar_t* text) {
    char bytes[1024] = {};
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof(bytes), nullptr, nullptr);
    std::printf("%s\n", bytes);
}

void PrintText(HWND window) {
    wchar_t text[512] = {};
    ::SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    PrintUtf8(text);
}

// The screen point xdotool moves to: the middle of the control.
void PrintWhere(HWND control) {
    RECT box{};
    ::GetWindowRect(control, &box);
    std::printf("%ld %ld\n", (box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

// The middle of tab N of the sheet. The tab control writes the rectangle into memory of the
// sheet's process, where it is read back from.
int PrintWhereTab(HWND tabs, int index) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(tabs, &processId);
    const HANDLE process =
        ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr) {
        return 1;
    }
    void* remote = ::VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    RECT box{};
    const bool read = remote != nullptr &&
                      ::SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(remote)) != 0 &&
                      ::ReadProcessMemory(process, remote, &box, sizeof(box), nullptr) != 0;
    if (remote != nullptr) {
        ::VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    ::CloseHandle(process);
    if (!read) {
        return 1;
    }
    POINT middle{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    ::ClientToScreen(tabs, &middle);
    std::printf("%ld %ld\n", middle.x, middle.y);
    return 0;
}

int NoteOpened(const wchar_t* file, const wchar_t* target) {
    FILE* notes = _wfopen(file, L"a");
    if (notes == nullptr) {
        return 1;
    }
    char bytes[1024] = {};
    ::WideCharToMultiByte(CP_UTF8, 0, target, -1, bytes, sizeof(bytes), nullptr, nullptr);
    std::fprintf(notes, "%s\n", bytes);
    std::fclose(notes);
    return 0;
}

// Verbs about the open dialog of the tray's process.
int DialogVerb(HWND tray, const std::wstring& verb, const wchar_t* argument) {
    const HWND dialog = OpenDialogOf(tray);
    if (dialog == nullptr) {
        std::fputs("vx_probe: no open dialog\n", stderr);
        return 1;
    }
    if (verb == L"title") {
        PrintText(dialog);
        return 0;
    }
    if (verb == L"rect") {
        RECT box{};
        ::GetWindowRect(dialog, &box);
        std::printf("%ld %ld %ld %ld\n", box.left, box.top, box.right - box.left,
                    box.bottom - box.top);
        return 0;
    }
    if (verb == L"ex-style") {
        std::printf("%lx\n", static_cast<unsigned long>(::GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
        return 0;
    }
    const HWND tabs = ::FindWindowExW(dialog, nullptr, WC_TABCONTROLW, nullptr);
    if (verb == L"tab") {
        std::printf("%d\n",
                    tabs ? static_cast<int>(::SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) : -1);
        return 0;
    }
    if (verb == L"where-tab" && argument != nullptr) {
        return tabs != nullptr
                   ? PrintWhereTab(tabs, static_cast<int>(std::wcstol(argument, nullptr, 10)))
                   : 1;
    }
    const HWND control =
        argument ? ControlOf(dialog, static_cast<int>(std::wcstol(argument, nullptr, 10)))
                 : nullptr;
    if (control == nullptr) {
        std::fputs("vx_probe: no such control\n", stderr);
        return 1;
    }
    if (verb == L"where") {
        PrintWhere(control);
    } else if (verb == L"text") {
        PrintText(control);
    } else if (verb == L"checked") {
        std::printf("%d\n", static_cast<int>(::SendMessageW(control, BM_GETCHECK, 0, 0)));
    } else if (verb == L"selection") {
        std::printf("%d\n", static_cast<int>(::SendMessageW(control, CB_GETCURSEL, 0, 0)));
    } else {
        return 2;
    }
    return 0;
}

// The cursor the foreground thread shows.
int PrintCursor() {
    CURSORINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetCursorInfo(&info)) {
        return 1;
    }
    std::printf("%llx\n",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(info.hCursor)));
    return 0;
}

int Usage() {
    std::fputs(
        "usage: vx_probe count | command ID | endsession | click left|right | menu-open |"
        " dialog-open | close-dialog | wait-ready SECONDS | cursor | note-opened FILE TARGET |"
        " title | rect | ex-style | tab | where-tab N | where ID | text ID | "
        "checked ID |"
        " selection ID\n",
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
    if (verb == L"note-opened" && argc == 4) {
        return NoteOpened(argv[2], argv[3]);
    }
    if (verb == L"cursor") {
        return PrintCursor();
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
    const int result = DialogVerb(tray, verb, argc >= 3 ? argv[2] : nullptr);
    return result == 2 ? Usage() : result;
}
