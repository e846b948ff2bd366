// Looks at and pokes the running vokabix.exe from outside, as the system or a user would:
// counts its tray windows, sends it commands and the log-off query, clicks its icon, tells
// whether its menu or a dialog is open and closes that dialog, reads the controls of that
// dialog and where they are, for xdotool to point at, times a rest from the cursor's
// arrival to the translation tip, counts missing-glyph boxes in a shown tip and measures
// the open menu's icons and the weight of its default item, and tells where the menu is. As a URL
// handler it notes what it was asked to open.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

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

// "x y w h" of the open menu.
int PrintMenuRect(HWND tray) {
    const HWND window = OpenMenuOf(tray);
    RECT rect{};
    if (window == nullptr || !::GetWindowRect(window, &rect)) {
        std::fputs("vx_probe: no menu open\n", stderr);
        return 1;
    }
    std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
    return 0;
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

BOOL CALLBACK FindAnyVisibleTip(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    if (::IsWindowVisible(window) && ::GetClassNameW(window, className, 16) > 0 &&
        std::wcscmp(className, L"CPPToolTip") == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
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

// Dark pixels of a screen or bitmap area, row by row.
struct InkImage {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
    bool At(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

InkImage InkOf(HDC source, int left, int top, int width, int height) {
    InkImage image{width, height, std::vector<bool>(static_cast<std::size_t>(width) * height)};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    const HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = ::CreateCompatibleDC(source);
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::BitBlt(dc, 0, 0, width, height, source, left, top, SRCCOPY);
    ::GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < image.ink.size(); ++i) {
        const std::uint32_t p = pixels[i];
        image.ink[i] = ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)) < 3 * 128;
    }
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    return image;
}

// The glyph a face draws for a character it lacks, cropped to its ink.
InkImage MissingGlyphBox(int pixelSize, const wchar_t* face = L"Segoe UI", wchar_t missing = 0xE000,
                         DWORD quality = CLEARTYPE_QUALITY) {
    const int side = pixelSize * 2;
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, side, side);
    const HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    const HFONT font = ::CreateFontW(-pixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                     DEFAULT_CHARSET, 0, 0, quality, 0, face);
    const HGDIOBJ oldFont = ::SelectObject(dc, font);
    const RECT all{0, 0, side, side};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkMode(dc, TRANSPARENT);
    ::TextOutW(dc, pixelSize / 2, pixelSize / 4, &missing, 1);
    const InkImage drawn = InkOf(dc, 0, 0, side, side);
    ::SelectObject(dc, oldFont);
    ::DeleteObject(font);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (drawn.At(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    InkImage box;
    if (right < 0) {
        return box;
    }
    box.width = right - left + 1;
    box.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            box.ink.push_back(drawn.At(x, y));
        }
    }
    return box;
}

// Places where the image holds the box pixel for pixel (one pixel of smoothing aside), with
// no ink right around it.
int CountMatches(const InkImage& image, const InkImage& box) {
    if (box.width < 3 || box.height < 3) {
        return 0;
    }
    constexpr int allowed = 1;
    int matches = 0;
    for (int top = 1; top + box.height < image.height; ++top) {
        for (int left = 1; left + box.width < image.width; ++left) {
            int wrong = 0;
            for (int y = -1; y <= box.height && wrong <= allowed; ++y) {
                for (int x = -1; x <= box.width && wrong <= allowed; ++x) {
                    const bool inside = x >= 0 && y >= 0 && x < box.width && y < box.height;
                    wrong += image.At(left + x, top + y) != (inside && box.At(x, y)) ? 1 : 0;
                }
            }
            matches += wrong <= allowed ? 1 : 0;
        }
    }
    return matches;
}

// How many missing-glyph boxes of the face, at the sizes of text at 100 and 150 %, a
// screen area shows.
int CountBoxesIn(const RECT& rect, const wchar_t* face) {
    const HDC screen = ::GetDC(nullptr);
    const InkImage image =
        InkOf(screen, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    ::ReleaseDC(nullptr, screen);
    int boxes = 0;
    for (int pixelSize = 12; pixelSize <= 28; ++pixelSize) {
        boxes += CountMatches(image, MissingGlyphBox(pixelSize, face));
    }
    return boxes;
}

// The letters of the text that the face has no glyph for.
std::wstring LettersLacking(const wchar_t* face, const std::wstring& text) {
    const HDC dc = ::CreateCompatibleDC(nullptr);
    const HFONT font = ::CreateFontW(-16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                     0, 0, DEFAULT_QUALITY, 0, face);
    const HGDIOBJ old = ::SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    std::wstring lacking;
    if (::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                           GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (glyphs[i] == 0xFFFF) {
                lacking.push_back(text[i]);
            }
        }
    }
    ::SelectObject(dc, old);
    ::DeleteObject(font);
    ::DeleteDC(dc);
    return lacking;
}

// How many of the boxes the face draws for the letters it lacks (code points in hex,
// comma separated), smoothed or not, at the sizes of text at 100 and 150 %, the screen
// area "X Y WIDTH HEIGHT" shows.
int PrintBoxesIn(const wchar_t* face, const wchar_t* letters, const wchar_t* const* area) {
    const long left = std::wcstol(area[0], nullptr, 10);
    const long top = std::wcstol(area[1], nullptr, 10);
    const RECT rect{left, top, left + std::wcstol(area[2], nullptr, 10),
                    top + std::wcstol(area[3], nullptr, 10)};
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        std::fputs("vx_probe: an empty area\n", stderr);
        return 1;
    }
    const HDC screen = ::GetDC(nullptr);
    const InkImage image =
        InkOf(screen, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    ::ReleaseDC(nullptr, screen);
    // Code points in hex, "2197,e6": the command line of a Wine process may not be UTF-8.
    std::wstring text;
    for (const wchar_t* at = letters; *at != L'\0';) {
        wchar_t* end = nullptr;
        text.push_back(static_cast<wchar_t>(std::wcstoul(at, &end, 16)));
        at = *end == L',' ? end + 1 : end;
        if (end == at && *at != L'\0') {
            break;
        }
    }
    int boxes = 0;
    for (const wchar_t letter : LettersLacking(face, text)) {
        for (const DWORD quality : {DWORD{CLEARTYPE_QUALITY}, DWORD{NONANTIALIASED_QUALITY}}) {
            for (int pixelSize = 10; pixelSize <= 28; ++pixelSize) {
                boxes += CountMatches(image, MissingGlyphBox(pixelSize, face, letter, quality));
            }
        }
    }
    std::printf("%d\n", boxes);
    return 0;
}

// How many missing-glyph boxes of the interface face, at the sizes of the tip's text at 100
// and 150 %, the visible tip of any process shows.
int CountTipBoxes() {
    HWND tip = nullptr;
    ::EnumWindows(FindAnyVisibleTip, reinterpret_cast<LPARAM>(&tip));
    RECT rect{};
    if (tip == nullptr || !::GetWindowRect(tip, &rect)) {
        std::fputs("vx_probe: no tip on show\n", stderr);
        return 1;
    }
    std::printf("%d\n", CountBoxesIn(rect, L"Segoe UI"));
    return 0;
}

// The pixels of a screen area, 0x00RRGGBB.
std::vector<std::uint32_t> ScreenPixels(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    void* bits = nullptr;
    const HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC screen = ::GetDC(nullptr);
    const HDC dc = ::CreateCompatibleDC(screen);
    const HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::BitBlt(dc, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    const auto* source = static_cast<const std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = source[i] & 0x00FFFFFFu;
    }
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

int ColorDistance(std::uint32_t a, std::uint32_t b) {
    int distance = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        distance +=
            std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    }
    return distance;
}

// The open menu, measured from its pixels: the tallest icon in the icon column, and how much
// wider the strokes of the first (default) item's text are than those of the last item's.
int MeasureMenu(HWND tray) {
    constexpr std::uint32_t kColumn = 0xD4D0C8;  // the icon column, 0xC8D0D4 as BGR
    const HWND menu = OpenMenuOf(tray);
    RECT rect{};
    if (menu == nullptr || !::GetWindowRect(menu, &rect)) {
        std::fputs("vx_probe: no menu open\n", stderr);
        return 1;
    }
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const std::vector<std::uint32_t> pixels = ScreenPixels(rect);
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; };
    const int row = height / 40 + 4;
    int columnLeft = 0;
    while (columnLeft < width && at(columnLeft, row) != kColumn) {
        ++columnLeft;
    }
    int columnRight = columnLeft;
    while (columnRight < width && at(columnRight, row) == kColumn) {
        ++columnRight;
    }
    int icon = 0;
    int run = 0;
    for (int y = 0; y < height; ++y) {
        bool inked = false;
        for (int x = columnLeft; x < columnRight && !inked; ++x) {
            inked = ColorDistance(at(x, y), kColumn) > 60;
        }
        run = inked ? run + 1 : 0;
        icon = std::max(icon, run);
    }
    // Lines of text right of the column, and the mean length of their horizontal strokes.
    struct Line {
        int inked = 0;
        int strokes = 0;
    };
    std::vector<Line> lines;
    bool inLine = false;
    for (int y = 0; y < height; ++y) {
        Line line;
        for (int x = columnRight + 1; x < width - 2; ++x) {
            const std::uint32_t p = at(x, y);
            const bool dark = ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)) < 3 * 110;
            const std::uint32_t q = at(x - 1, y);
            const bool darkBefore = ((q & 0xFF) + ((q >> 8) & 0xFF) + ((q >> 16) & 0xFF)) < 3 * 110;
            line.inked += dark ? 1 : 0;
            line.strokes += dark && !darkBefore ? 1 : 0;
        }
        if (line.inked == 0) {
            inLine = false;
            continue;
        }
        if (!inLine) {
            lines.push_back({});
            inLine = true;
        }
        lines.back().inked += line.inked;
        lines.back().strokes += line.strokes;
    }
    if (lines.size() < 2 || lines.front().strokes == 0 || lines.back().strokes == 0) {
        std::fputs("vx_probe: no text lines in the menu\n", stderr);
        return 1;
    }
    const double first = static_cast<double>(lines.front().inked) / lines.front().strokes;
    const double last = static_cast<double>(lines.back().inked) / lines.back().strokes;
    std::printf("icon %d column %d bold %.2f\n", icon, columnRight - columnLeft, first / last);
    return 0;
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
    } else if (verb == L"enabled") {
        std::printf("%d\n", ::IsWindowEnabled(control) ? 1 : 0);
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

// Prints 1 when another thread holds the hot key (our own registration fails), else 0: a
// hot key press that opened nothing is then known to be a press lost before Wine saw it.
int PrintHotKeyTaken(UINT modifiers, UINT vk) {
    constexpr int kProbeId = 0xBFFF;
    if (::RegisterHotKey(nullptr, kProbeId, modifiers, vk)) {
        ::UnregisterHotKey(nullptr, kProbeId);
        std::puts("0");
    } else {
        std::puts("1");
    }
    return 0;
}

int Usage() {
    std::fputs(
        "usage: vx_probe count | command ID | endsession | click left|right | menu-open |"
        " dialog-open | close-dialog | wait-ready SECONDS | rest-time X Y TIMEOUT_MS |"
        " tip-boxes | boxes-in FACE LETTERS X Y W H | menu-look | menu-rect | cursor |"
        " note-opened FILE TARGET | "
        "hot-key-taken MODS VK |"
        " title | rect | ex-style | tab | where-tab N | where ID | text ID | "
        "checked ID | enabled ID |"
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
    if (verb == L"tip-boxes") {
        return CountTipBoxes();
    }
    if (verb == L"boxes-in" && argc == 8) {
        return PrintBoxesIn(argv[2], argv[3], argv + 4);
    }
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
    if (verb == L"hot-key-taken" && argc == 4) {
        return PrintHotKeyTaken(static_cast<UINT>(std::wcstoul(argv[2], nullptr, 0)),
                                static_cast<UINT>(std::wcstoul(argv[3], nullptr, 0)));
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
    if (verb == L"menu-rect") {
        return PrintMenuRect(tray);
    }
    if (verb == L"menu-look") {
        return MeasureMenu(tray);
    }
    if (verb == L"rest-time" && argc == 5) {
        const POINT point{std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10)};
        return TimeRest(tray, point, static_cast<int>(std::wcstol(argv[4], nullptr, 10)));
    }
    const int result = DialogVerb(tray, verb, argc >= 3 ? argv[2] : nullptr);
    return result == 2 ? Usage() : result;
}
