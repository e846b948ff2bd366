// A host program for the end-to-end tests of what the hook library and the program do to
// the programs they read. Verbs:
//   messages N           posts N messages to its own window and pumps them, then sends N,
//                        and prints the nanoseconds per message of each
//   window KIND ACTION MS   an edit (KIND edit) or rich edit (KIND rich) control with
//                        known text; MS milliseconds after the cursor first enters it the
//                        program does ACTION: hang (its thread sleeps for 4 s), destroy
//                        (the control goes), end-thread (the window's thread ends) or none;
//                        prints "edit-turn X Y", "empty X Y", "entered" when it acts and
//                        "tick" twice a second while its thread runs its messages
//   ping CLASS MS        asks the first window of CLASS to answer WM_NULL within MS
//                        milliseconds; exit 0 if it did, and prints the time it took
//   null-hooks DLL       installs DLL's NullAlpha and NullBeta as system-wide hooks, the
//                        baseline of what any hook costs, until killed
//   resources            prints the GDI and USER objects and the top-level windows of the
//                        process of the tray window
#include <windows.h>

#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

constexpr wchar_t kHostClass[] = L"VokabixHookHost";
constexpr wchar_t kText[] = L"please turn it off now again";
constexpr UINT kPollMs = 20;
constexpr int kPollsPerTick = 25;
constexpr DWORD kHangMs = 4000;

struct HostState {
    HWND main = nullptr;
    HWND control = nullptr;
    std::wstring action;
    UINT delayMs = 0;
    ULONGLONG enteredAt = 0;
    bool done = false;
    int polls = 0;
};

HostState host;

long long NowNs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER counter;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&counter);
    return static_cast<long long>(counter.QuadPart * 1'000'000'000.0 / frequency.QuadPart);
}

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_APP) {
        return 1;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

int MeasureMessages(long long count) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = CountingProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VokabixHookHostCounter";
    ::RegisterClassW(&windowClass);
    const HWND window = ::CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1,
                                          nullptr, nullptr, windowClass.hInstance, nullptr);
    // Posted in batches, well below the queue's limit of 10,000.
    constexpr long long kBatch = 1000;
    const long long postStart = NowNs();
    for (long long posted = 0; posted < count; posted += kBatch) {
        for (long long i = 0; i < kBatch; ++i) {
            ::PostMessageW(window, WM_APP, 0, 0);
        }
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::DispatchMessageW(&message);
        }
    }
    const long long postEnd = NowNs();
    for (long long i = 0; i < count; ++i) {
        ::SendMessageW(window, WM_APP, 0, 0);
    }
    const long long sendEnd = NowNs();
    std::printf("posted %.1f sent %.1f\n", double(postEnd - postStart) / double(count),
                double(sendEnd - postEnd) / double(count));
    ::DestroyWindow(window);
    return 0;
}

bool CursorInControl() {
    POINT cursor;
    RECT box;
    return host.control != nullptr && ::GetCursorPos(&cursor) &&
           ::GetWindowRect(host.control, &box) && ::PtInRect(&box, cursor);
}

void Act() {
    host.done = true;
    std::printf("entered\n");
    std::fflush(stdout);
    if (host.action == L"hang") {
        ::Sleep(kHangMs);
    } else if (host.action == L"destroy") {
        ::DestroyWindow(host.control);
        host.control = nullptr;
    } else if (host.action == L"end-thread") {
        // The system destroys the thread's windows; nothing of ours says goodbye.
        ::ExitThread(0);
    }
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    if (++host.polls % kPollsPerTick == 0) {
        std::printf("tick\n");
        std::fflush(stdout);
    }
    if (host.done) {
        return;
    }
    if (host.enteredAt == 0) {
        if (CursorInControl()) {
            host.enteredAt = ::GetTickCount64();
        }
    } else if (::GetTickCount64() - host.enteredAt >= host.delayMs) {
        Act();
    }
}

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY && window == host.main) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void PrintPlace(const char* name, HWND window, int x, int y) {
    POINT point{x, y};
    ::ClientToScreen(window, &point);
    std::printf("%s %ld %ld\n", name, point.x, point.y);
}

// The x of the middle of "turn" inside the control, from its own character positions.
int TurnMiddle(HWND control, bool rich) {
    constexpr int kTurnStart = 7;
    if (rich) {
        POINTL start{};
        POINTL end{};
        ::SendMessageW(control, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&start), kTurnStart);
        ::SendMessageW(control, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), kTurnStart + 4);
        return (start.x + end.x) / 2;
    }
    const auto start = static_cast<DWORD>(::SendMessageW(control, EM_POSFROMCHAR, kTurnStart, 0));
    const auto end = static_cast<DWORD>(::SendMessageW(control, EM_POSFROMCHAR, kTurnStart + 4, 0));
    return (static_cast<short>(LOWORD(start)) + static_cast<short>(LOWORD(end))) / 2;
}

DWORD WINAPI RunWindow(void* kind) {
    const bool rich = std::wcscmp(static_cast<const wchar_t*>(kind), L"rich") == 0;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HostProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kHostClass;
    ::RegisterClassW(&windowClass);
    // Below the tray's start-up balloon, as the capture target.
    host.main = ::CreateWindowExW(0, kHostClass, L"Hook host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  600, 420, 520, 240, nullptr, nullptr, windowClass.hInstance,
                                  nullptr);
    if (rich) {
        ::LoadLibraryW(L"riched20.dll");
    }
    const DWORD style = WS_CHILD | WS_VISIBLE | (rich ? ES_MULTILINE : ES_AUTOHSCROLL);
    host.control = ::CreateWindowExW(WS_EX_CLIENTEDGE, rich ? RICHEDIT_CLASSW : L"EDIT", kText,
                                     style, 20, 20, 460, 40, host.main, nullptr,
                                     windowClass.hInstance, nullptr);
    const HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    ::SendMessageW(host.control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ::UpdateWindow(host.main);
    PrintPlace("edit-turn", host.control, TurnMiddle(host.control, rich), 8);
    PrintPlace("empty", host.main, 250, 150);
    std::fflush(stdout);
    ::SetTimer(nullptr, 0, kPollMs, Poll);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}

int ShowWindow(const wchar_t* kind, const wchar_t* action, const wchar_t* delay) {
    host.action = action;
    host.delayMs = static_cast<UINT>(std::wcstoul(delay, nullptr, 10));
    if (host.action != L"end-thread") {
        return static_cast<int>(RunWindow(const_cast<wchar_t*>(kind)));
    }
    // On a thread of its own, so that ending it leaves this process running.
    const HANDLE thread = ::CreateThread(nullptr, 0, RunWindow, const_cast<wchar_t*>(kind), 0,
                                         nullptr);
    if (thread == nullptr) {
        return 1;
    }
    ::WaitForSingleObject(thread, INFINITE);
    ::CloseHandle(thread);
    // After the thread ended the process stays for the test to see it alive.
    std::printf("thread ended\n");
    std::fflush(stdout);
    ::Sleep(INFINITE);
    return 0;
}

int Ping(const wchar_t* className, const wchar_t* timeout) {
    const HWND window = ::FindWindowW(className, nullptr);
    if (window == nullptr) {
        std::fputs("hook_host: no such window\n", stderr);
        return 2;
    }
    const long long start = NowNs();
    DWORD_PTR answer = 0;
    const LRESULT answered =
        ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL,
                              static_cast<UINT>(std::wcstoul(timeout, nullptr, 10)), &answer);
    std::printf("%.1f ms\n", double(NowNs() - start) / 1e6);
    return answered != 0 ? 0 : 1;
}

int NullHooks(const wchar_t* library) {
    const HMODULE module = ::LoadLibraryW(library);
    const auto alpha = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(::GetProcAddress(module, "NullAlpha")));
    const auto beta = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(::GetProcAddress(module, "NullBeta")));
    if (alpha == nullptr || beta == nullptr) {
        return 1;
    }
    const HHOOK getMessage = ::SetWindowsHookExW(WH_GETMESSAGE, alpha, module, 0);
    const HHOOK callWndProc = ::SetWindowsHookExW(WH_CALLWNDPROC, beta, module, 0);
    std::printf("hooked\n");
    std::fflush(stdout);
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&message);
    }
    ::UnhookWindowsHookEx(getMessage);
    ::UnhookWindowsHookEx(callWndProc);
    return 0;
}

BOOL CALLBACK CountWindowOfProcess(HWND window, LPARAM counts) {
    auto* count = reinterpret_cast<DWORD*>(counts);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == count[0]) {
        ++count[1];
    }
    return TRUE;
}

// The system's counts where it keeps them; under Wine GetGuiResources answers 0, so the
// top-level windows of the process are counted as well.
int PrintResources() {
    DWORD processId = 0;
    const HWND tray = ::FindWindowW(L"VokabixTray", nullptr);
    if (tray == nullptr || ::GetWindowThreadProcessId(tray, &processId) == 0) {
        return 1;
    }
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return 1;
    }
    DWORD counts[2] = {processId, 0};
    ::EnumWindows(CountWindowOfProcess, reinterpret_cast<LPARAM>(counts));
    std::printf("gdi %lu user %lu windows %lu\n", ::GetGuiResources(process, GR_GDIOBJECTS),
                ::GetGuiResources(process, GR_USEROBJECTS), counts[1]);
    ::CloseHandle(process);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring verb = argc > 1 ? argv[1] : L"";
    if (verb == L"messages" && argc == 3) {
        return MeasureMessages(std::wcstoll(argv[2], nullptr, 10));
    }
    if (verb == L"window" && argc == 5) {
        return ShowWindow(argv[2], argv[3], argv[4]);
    }
    if (verb == L"ping" && argc == 4) {
        return Ping(argv[2], argv[3]);
    }
    if (verb == L"null-hooks" && argc == 3) {
        return NullHooks(argv[2]);
    }
    if (verb == L"resources") {
        return PrintResources();
    }
    std::fputs("usage: hook_host messages N | window edit|rich hang|destroy|end-thread|none MS"
               " | ping CLASS MS | null-hooks DLL | resources\n",
               stderr);
    return 2;
}
