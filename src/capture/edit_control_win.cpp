#include "capture/edit_control_win.h"

#include "capture/dpi_coordinates_win.h"

namespace vokabix {

namespace {

// Far above what a live control of a loaded system takes (under a millisecond).
constexpr UINT kAnswerTimeoutMs = 250;

}  // namespace

LineCopies LineCopiesAcrossProcesses() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const bool wine = ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    return wine ? LineCopies::kCut : LineCopies::kWhole;
}

LRESULT EditControlWin::Ask(UINT message, WPARAM wParam, LPARAM lParam,
                            LRESULT unanswered) noexcept {
    DWORD_PTR result = 0;
    if (answering_ &&
        SendMessageTimeoutW(window_, message, wParam, lParam, SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT,
                            kAnswerTimeoutMs, &result) != 0) {
        return static_cast<LRESULT>(result);
    }
    answering_ = false;
    return unanswered;
}

std::optional<hook::ScreenPoint> EditControlWin::ScreenToClient(hook::ScreenPoint screen) {
    const std::optional<POINT> client = PhysicalScreenToClient(window_, POINT{screen.x, screen.y});
    if (!client) {
        return std::nullopt;
    }
    return hook::ScreenPoint{client->x, client->y};
}

// Read from the window's style, which costs no message to the other process.
bool EditControlWin::IsPassword() noexcept {
    return (GetWindowLongPtrW(window_, GWL_STYLE) & ES_PASSWORD) != 0;
}

std::uint32_t EditControlWin::CharFromPos(hook::ScreenPoint client) noexcept {
    const LPARAM point = MAKELPARAM(client.x & 0xFFFF, client.y & 0xFFFF);
    return static_cast<std::uint32_t>(Ask(EM_CHARFROMPOS, 0, point, 0xFFFFFFFF));
}

std::int32_t EditControlWin::LineIndex(std::int32_t line) noexcept {
    return static_cast<std::int32_t>(Ask(EM_LINEINDEX, line, 0, -1));
}

std::int32_t EditControlWin::LineLength(std::int32_t index) noexcept {
    return static_cast<std::int32_t>(Ask(EM_LINELENGTH, index, 0, 0));
}

std::int32_t EditControlWin::GetLine(std::int32_t line, std::span<char16_t> buffer) {
    return static_cast<std::int32_t>(
        Ask(EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer.data()), 0));
}

std::int32_t EditControlWin::GetText(std::span<char16_t> buffer) {
    // The size passed includes the terminator, but the count returned does not: 120 characters
    // need a buffer of 121.
    return static_cast<std::int32_t>(
        Ask(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), 0));
}

std::optional<hook::ScreenPoint> EditControlWin::PosFromChar(std::int32_t index) noexcept {
    if (index < 0) {
        return std::nullopt;
    }
    const auto place = static_cast<DWORD>(SendMessageW(window_, EM_POSFROMCHAR, index, 0));
    if (place == 0xFFFFFFFF) {
        return std::nullopt;
    }
    return hook::ScreenPoint{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
}

hook::ScreenPoint EditControlWin::ClientSize() noexcept {
    RECT client{};
    GetClientRect(window_, &client);
    return {client.right, client.bottom};
}

std::optional<hook::ScreenPoint> EditControlWin::ClientToScreen(hook::ScreenPoint client) {
    const std::optional<POINT> screen = ClientToPhysicalScreen(window_, POINT{client.x, client.y});
    if (!screen) {
        return std::nullopt;
    }
    return hook::ScreenPoint{screen->x, screen->y};
}

}  // namespace vokabix
