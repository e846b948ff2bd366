// The application whose words the end-to-end tests rest the cursor on: a standard edit
// control and a rich edit control with known English and Russian text. With --tip it
// prints the text of the visible "CPPToolTip" window instead; --read X Y reads the
// window at a point as the program would; --caret prints the rich edit's caret line;
// --clipboard and --set-clipboard TEXT show and set the clipboard's text; --line TEXT [TOP]
// shows one long line instead, its window's top at TOP; --tip-rect prints the visible tip's
// window rectangle in physical pixels; --rich-class NAME makes the rich edit a superclass of
// RICHEDIT50W registered under NAME, as newer programs' rich edits are.
#include <windows.h>

#include <richedit.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <string>

#include "capture/capture_at_win.h"
#include "diagnostics/stderr_log.h"
#include "lookup/word_extraction.h"
#include "visible_tip_win.h"

namespace {

constexpr wchar_t kEditText[] = L"please turn it off now again";
constexpr wchar_t kRichText[] = L"the house again\r\nдом снова\r\nplease turn it off";
constexpr wchar_t kMainClass[] = L"VokabixCaptureTarget";

void PrintUtf8(const std::wstring& text) {
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? size - 1 : 0, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fputc('\n', stdout);
}

int PrintTip() {
    const HWND tip = vokabix::test::VisibleTip();
    if (tip == nullptr) {
        return 1;
    }
    PrintUtf8(vokabix::test::WindowText(tip));
    return 0;
}

int PrintTipRect() {
    // Aware of the monitor's DPI, so that the rectangle comes in the pixels xdotool uses.
    ::SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const HWND tip = vokabix::test::VisibleTip();
    RECT rect{};
    if (tip == nullptr || !::GetWindowRect(tip, &rect)) {
        return 1;
    }
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
    return 0;
}

// Reads the window under a screen point from this process, as the program would.
int PrintCapture(int x, int y) {
    const HWND window = ::WindowFromPoint(POINT{x, y});
    vokabix::StderrLog log;
    vokabix::TextSourceWin source(log);
    const vokabix::SourceText read =
        source.CaptureAt(reinterpret_cast<std::uintptr_t>(window), {x, y});
    std::printf("answer pending %d\n", read.answerPending ? 1 : 0);
    vokabix::CandidateList candidates;
    if (read.request) {
        vokabix::extractCandidates(*read.request, candidates);
    }
    for (const vokabix::WordCandidate& candidate : candidates) {
        PrintUtf8(std::wstring(candidate.text.begin(), candidate.text.end()));
    }
    return 0;
}

// The line of the rich edit control's caret in the running target.
int PrintCaretLine() {
    const HWND main = ::FindWindowW(kMainClass, nullptr);
    const HWND rich = main ? ::FindWindowExW(main, nullptr, RICHEDIT_CLASSW, nullptr) : nullptr;
    if (rich == nullptr) {
        return 1;
    }
    const auto selection = static_cast<DWORD>(::SendMessageW(rich, EM_GETSEL, 0, 0));
    std::printf("%d\n",
                static_cast<int>(::SendMessageW(rich, EM_EXLINEFROMCHAR, 0, LOWORD(selection))));
    return 0;
}

int SetClipboard(const wchar_t* text) {
    if (!::OpenClipboard(nullptr)) {
        return 1;
    }
    ::EmptyClipboard();
    const std::size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(::GlobalLock(block), text, bytes);
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
    return 0;
}

int PrintClipboard() {
    std::wstring text;
    if (::OpenClipboard(nullptr)) {
        if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(::GlobalLock(data));
            ::GlobalUnlock(data);
        }
        ::CloseClipboard();
    }
    PrintUtf8(text);
    return 0;
}

POINT PhysicalPoint(HWND window, POINT client) {
    ::ClientToScreen(window, &client);
    // The pointer is moved in physical pixels; this program is not DPI aware.
    ::LogicalToPhysicalPointForPerMonitorDPI(window, &client);
    return client;
}

void PrintClientPoint(const char* name, HWND window, POINT point) {
    point = PhysicalPoint(window, point);
    std::printf("%s %ld %ld\n", name, point.x, point.y);
}

// The box of the text of a one-line edit control: its client width, the rows of its font.
void PrintLineBox(HWND edit, HFONT font) {
    const auto place = static_cast<DWORD>(::SendMessageW(edit, EM_POSFROMCHAR, 0, 0));
    const int top = static_cast<short>(HIWORD(place));
    TEXTMETRICW metrics{};
    const HDC dc = ::GetDC(edit);
    const HGDIOBJ old = ::SelectObject(dc, font);
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(edit, dc);
    RECT client{};
    ::GetClientRect(edit, &client);
    const POINT topLeft = PhysicalPoint(edit, {client.left, top});
    const POINT bottomRight = PhysicalPoint(edit, {client.right, top + metrics.tmHeight});
    std::printf("line-box %ld %ld %ld %ld\n", topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

// Where the tests point: the screen position inside a character of each control.
void PrintPlace(const char* name, HWND control, int index, bool richEdit) {
    POINT point{};
    if (richEdit) {
        POINTL place{};
        ::SendMessageW(control, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), index);
        point = {place.x, place.y};
    } else {
        const auto place = static_cast<DWORD>(::SendMessageW(control, EM_POSFROMCHAR, index, 0));
        point = {static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
    }
    PrintClientPoint(name, control, {point.x + 2, point.y + 4});
}

// The rows of a line of the rich edit control, from its first character down to the next
// line's, across the control.
void PrintRichLine(const char* name, HWND rich, int line) {
    const auto rowOf = [rich](int index) {
        POINTL place{};
        ::SendMessageW(rich, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), index);
        return static_cast<int>(place.y);
    };
    const int top = rowOf(static_cast<int>(::SendMessageW(rich, EM_LINEINDEX, line, 0)));
    const int next = static_cast<int>(::SendMessageW(rich, EM_LINEINDEX, line + 1, 0));
    const int above =
        line > 0 ? rowOf(static_cast<int>(::SendMessageW(rich, EM_LINEINDEX, line - 1, 0))) : top;
    const int bottom = next >= 0 ? rowOf(next) : top + (top - above);
    RECT client{};
    ::GetClientRect(rich, &client);
    const POINT topLeft = PhysicalPoint(rich, {client.left, top});
    const POINT bottomRight = PhysicalPoint(rich, {client.right, bottom});
    std::printf("%s %ld %ld %ld %ld\n", name, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// Placed below the tray's start-up balloon, which would cover the controls at 150 %.
HWND CreateMainWindow(int left, int width, int height, int top = 220) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = MainProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kMainClass;
    ::RegisterClassW(&windowClass);
    return ::CreateWindowExW(0, kMainClass, L"Capture target", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             left, top, width, height, nullptr, nullptr, windowClass.hInstance,
                             nullptr);
}

int RunMessageLoop() {
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    return 0;
}

// With --line the window holds one wide edit control with the given text, and a place is
// printed for the middle of every word ("word-N X Y"), for timing rests along a long line.
void PrintWordPlaces(HWND edit, const std::wstring& text) {
    int number = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        if (!std::iswalnum(text[position])) {
            ++position;
            continue;
        }
        const std::size_t begin = position;
        while (position < text.size() && std::iswalnum(text[position])) {
            ++position;
        }
        const std::string name = "word-" + std::to_string(++number);
        PrintPlace(name.c_str(), edit, static_cast<int>((begin + position) / 2), false);
    }
}

int RunLineWindow(const std::wstring& text, int top) {
    const HWND main = CreateMainWindow(10, 1260, 200, top);
    const HWND edit = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", text.c_str(),
                                        WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 4, 10, 1236, 28,
                                        main, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    const HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    ::SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ::UpdateWindow(main);
    PrintWordPlaces(edit, text);
    PrintLineBox(edit, font);
    PrintClientPoint("empty", main, {600, 120});
    std::fflush(stdout);
    return RunMessageLoop();
}

// The base class's procedure and extra bytes under another name: the control as it is.
bool RegisterRichSuperclass(const wchar_t* name) {
    ::LoadLibraryW(L"msftedit.dll");
    WNDCLASSEXW base{};
    base.cbSize = sizeof(base);
    if (!::GetClassInfoExW(nullptr, MSFTEDIT_CLASS, &base)) {
        return false;
    }
    base.hInstance = ::GetModuleHandleW(nullptr);
    base.lpszClassName = name;
    return ::RegisterClassExW(&base) != 0;
}

int RunWindow(const wchar_t* richClass) {
    ::LoadLibraryW(L"riched20.dll");
    if (std::wcscmp(richClass, RICHEDIT_CLASSW) != 0 && !RegisterRichSuperclass(richClass)) {
        std::fputs("no superclass of the rich edit\n", stderr);
        return 1;
    }
    const HWND main = CreateMainWindow(100, 640, 360);
    const HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    const HWND edit = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", kEditText,
                                        WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 600, 28,
                                        main, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    const HWND rich = ::CreateWindowExW(WS_EX_CLIENTEDGE, richClass, kRichText,
                                        WS_CHILD | WS_VISIBLE | ES_MULTILINE, 10, 60, 600, 120,
                                        main, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ::SendMessageW(rich, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    ::UpdateWindow(main);
    PrintPlace("edit-turn", edit, 8, false);
    PrintPlace("edit-again", edit, 24, false);
    PrintPlace("rich-house", rich, 5, true);
    PrintPlace("rich-dom", rich, 16, true);
    const auto lastLine = static_cast<int>(::SendMessageW(rich, EM_LINEINDEX, 2, 0));
    PrintPlace("rich-turn", rich, lastLine + 8, true);
    PrintRichLine("rich-line-0", rich, 0);
    PrintRichLine("rich-line-2", rich, 2);
    // A spot of the main window away from the controls, for moving the cursor off a word.
    PrintClientPoint("empty", main, {400, 260});
    std::fflush(stdout);
    return RunMessageLoop();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc > 1 && std::wcscmp(argv[1], L"--tip") == 0) {
        return PrintTip();
    }
    if (argc > 3 && std::wcscmp(argv[1], L"--read") == 0) {
        return PrintCapture(std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10));
    }
    if (argc > 2 && std::wcscmp(argv[1], L"--set-clipboard") == 0) {
        return SetClipboard(argv[2]);
    }
    if (argc > 1 && std::wcscmp(argv[1], L"--caret") == 0) {
        return PrintCaretLine();
    }
    if (argc > 1 && std::wcscmp(argv[1], L"--clipboard") == 0) {
        return PrintClipboard();
    }
    if (argc > 2 && std::wcscmp(argv[1], L"--line") == 0) {
        return RunLineWindow(argv[2], argc > 3 ? std::wcstol(argv[3], nullptr, 10) : 220);
    }
    if (argc > 1 && std::wcscmp(argv[1], L"--tip-rect") == 0) {
        return PrintTipRect();
    }
    if (argc > 2 && std::wcscmp(argv[1], L"--rich-class") == 0) {
        return RunWindow(argv[2]);
    }
    return RunWindow(RICHEDIT_CLASSW);
}
