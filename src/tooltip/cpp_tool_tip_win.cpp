#include "tooltip/cpp_tool_tip_win.h"

#include <windowsx.h>

#include <algorithm>

#include "platform/monitor_dpi_win.h"
#include "tooltip/cursor_image_win.h"
#include "tooltip/markup_parser.h"
#include "tooltip/markup_plain_text.h"
#include "tooltip/study_mark.h"
#include "tooltip/tip_plan.h"

namespace vokabix {
namespace {

constexpr wchar_t kClassName[] = L"CPPToolTip";
constexpr UINT_PTR kRestTimer = 1;
constexpr UINT_PTR kAutoHideTimer = 2;
constexpr UINT_PTR kLeaveTimer = 3;
constexpr UINT kLeavePollMs = 150;

// The delay kinds of the standard tooltip control.
constexpr int kDelayReshow = 1;
constexpr int kDelayAutoHide = 2;
constexpr int kDelayInitial = 3;

TipRect WorkAreaOf(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!::GetMonitorInfoW(monitor, &info)) {
        return {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    }
    return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

// Pixels of the old background where the old window covered the new one's place: the
// screen there still shows the tip being replaced.
void TakeOverlap(std::vector<std::uint32_t>& background, const TipRect& window,
                 const std::vector<std::uint32_t>& old, const TipRect& oldWindow) {
    // A background that does not match its window's size, such as an empty one, would be indexed
    // out of range below.
    if (old.size() != static_cast<std::size_t>(oldWindow.Width()) * oldWindow.Height()) {
        return;
    }
    const int left = std::max(window.left, oldWindow.left);
    const int right = std::min(window.right, oldWindow.right);
    const int top = std::max(window.top, oldWindow.top);
    const int bottom = std::min(window.bottom, oldWindow.bottom);
    // With the old window at x 100 to 300 and the new one at 250 to 450, columns 250 to 299 are
    // copied: old column 150 goes to new column 0. Windows that do not overlap leave an empty
    // range, and nothing is copied.
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            background[static_cast<std::size_t>(y - window.top) * window.Width() +
                       (x - window.left)] =
                old[static_cast<std::size_t>(y - oldWindow.top) * oldWindow.Width() +
                    (x - oldWindow.left)];
        }
    }
}

}  // namespace

// Until a look is given, a tip is filled as the system fills its own tips: a fill of
// nothing would be black, under black text.
CPPToolTip::CPPToolTip(DiagnosticLog& log) noexcept : log_(log) {
    const TipColor background = ::GetSysColor(COLOR_INFOBK);
    look_.fill.colors = {background, background, background};
}

bool CPPToolTip::CreateTip(HWND parent, bool balloon) {
    parent_ = parent;
    look_.balloon = balloon;
    return CreateTipWindow();
}

bool CPPToolTip::CreateTipWindow() {
    return CreateWindowOfClass(kClassName, WS_POPUP,
                               WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"",
                               RECT{0, 0, 0, 0}, parent_);
}

void CPPToolTip::SetTipDelay(int kind, int milliseconds) {
    const UINT ms = static_cast<UINT>(std::max(0, milliseconds));
    switch (kind) {
        case kDelayAutoHide:
            autoHideMs_ = ms;
            break;
        case kDelayInitial:
        // Initial and reshow delay share one value, so whichever is set last applies to both.
        case kDelayReshow:
            initialMs_ = ms;
            break;
        default:
            break;
    }
}

void CPPToolTip::SetTipShadow(int offsetX, int offsetY, int darknessPercent, bool gradient,
                              int softEdgeX, int softEdgeY) {
    look_.shadow = {offsetX,  offsetY,   std::clamp(darknessPercent, 0, 100),
                    gradient, softEdgeX, softEdgeY};
}

void CPPToolTip::SetTipFill(TipColor first, TipColor second, TipColor third) {
    look_.fill.colors = {first, second, third};
}

void CPPToolTip::SetTipEffect(int effect, int grain) {
    look_.fill.effect = effect;
    look_.fill.grain = grain;
}

void CPPToolTip::SetTipBorder(TipColor color, int width, int height) {
    look_.borderColor = color;
    look_.borderWidth = std::max(0, width);
    look_.borderHeight = std::max(0, height);
}

void CPPToolTip::SetTipCssClass(std::u16string_view selector, std::u16string_view declarations) {
    styles_.SetClass(selector, declarations);
}

// The screen shows through the window only where the shadow darkens it: without a shadow
// nothing is read. A later tip that replaces this one takes its background over where the
// two overlap, so it is read whole.
std::vector<std::uint32_t> CPPToolTip::CaptureUnder(const TipFrame& frame,
                                                    const TipLook& look) const {
    const TipRect& window = frame.window;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(window.Width()) * window.Height());
    if (look.shadow.offsetX == 0 && look.shadow.offsetY == 0) {
        return pixels;
    }
    const WindowDc screen(nullptr);
    std::uint32_t* bits = nullptr;
    const UniqueBitmap bitmap = TopDownDib(window.Width(), window.Height(), bits);
    if (!screen || !bitmap) {
        return pixels;
    }
    {
        const MemoryDc dc(screen.get());
        const SelectObjectScope selected(dc.get(), bitmap.get());
        ::BitBlt(dc.get(), 0, 0, window.Width(), window.Height(), screen.get(), window.left,
                 window.top, SRCCOPY | CAPTUREBLT);
        ::GdiFlush();
    }
    std::transform(bits, bits + pixels.size(), pixels.begin(),
                   [](std::uint32_t pixel) { return pixel & 0x00FFFFFFu; });
    if (shownAt_ && ::IsWindowVisible(Handle())) {
        TakeOverlap(pixels, window, picture_.Background(), *shownAt_);
    }
    return pixels;
}

void CPPToolTip::ShowTipAt(TipPoint anchor, std::u16string_view markup,
                           const TipKeepClear& keepClear) {
    if (!Exists()) {
        return;
    }
    const std::vector<MarkupNode> nodes = ParseMarkup(markup);
    const HMONITOR monitor = ::MonitorFromPoint({anchor.x, anchor.y}, MONITOR_DEFAULTTONEAREST);
    const TipPlace place{
        anchor,    keepClear, WorkAreaOf(monitor), MonitorDpi(monitor), cursorImages_.Current(),
        studyMark_};
    const TipPlan plan = PlanTip(nodes, styles_, fonts_, look_, direction_, place, lineSide_);
    const TipFrame& frame = plan.frame;
    const TipLook& look = plan.look;
    if (!picture_.Compose(CaptureUnder(frame, look), frame, look, plan.layout, fonts_)) {
        HideTip();
        return;
    }
    shownAt_ = frame.window;
    AddStudyMarkTo(frame, look, place.dpi);
    coveredWorkArea_ = coveredWorkArea_ || plan.coversWorkArea;

    const std::u16string text = PlainText(nodes);
    ::SetWindowTextW(Handle(), reinterpret_cast<const wchar_t*>(text.c_str()));
    SetRegionFor(frame, look);
    ::SetWindowPos(Handle(), HWND_TOPMOST, frame.window.left, frame.window.top,
                   frame.window.Width(), frame.window.Height(),
                   SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_SHOWWINDOW);
    ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);

    ::KillTimer(Handle(), kAutoHideTimer);
    if (autoHideMs_ > 0 && !(shownForTool_ && (toolFlags_ & kTipToolNoAutoHide))) {
        ::SetTimer(Handle(), kAutoHideTimer, autoHideMs_, nullptr);
    }
}

void CPPToolTip::AddStudyMarkTo(const TipFrame& frame, const TipLook& look, int dpi) {
    shownMark_.reset();
    if (!studyMark_) {
        return;
    }
    const bool below = TipOpensBelow(frame.direction);
    const TipRect box = StudyMarkBox(frame.content, below, dpi);
    picture_.AddStudyMark(box, look.borderColor);
    const TipRect& window = frame.window;
    const TipRect mark{window.left + box.left, window.top + box.top, window.left + box.right,
                       window.top + box.bottom};
    const TipRect reach = below ? TipRect{window.left, window.top, window.right, mark.bottom}
                                : TipRect{window.left, mark.top, window.right, window.bottom};
    shownMark_ = TipStudyMark{reach, mark, StudyMarkSlack(dpi)};
}

// A region costs the window system a round of its own, and the outline changes with every
// word's size, so the window has one only where nothing else shapes it. With a shadow the
// picture holds the screen under the whole window, so the corners beside the outline and
// its shadow are drawn as the screen shows them; a rectangle without a shadow fills its
// window. Only the balloon without a shadow, where nothing is read from the screen, needs
// the region to keep its corners off the window. The window never covers the cursor's point.
void CPPToolTip::SetRegionFor(const TipFrame& frame, const TipLook& look) {
    const bool drawsScreen = look.shadow.offsetX != 0 || look.shadow.offsetY != 0;
    const std::optional<TipOutline> outline =
        drawsScreen || !look.balloon ? std::nullopt
                                     : std::optional<TipOutline>(OutlineOf(frame, look));
    if (outline == regionOutline_) {
        return;
    }
    if (!outline) {
        if (::SetWindowRgn(Handle(), nullptr, FALSE)) {
            regionOutline_.reset();
        }
        return;
    }
    UniqueRegion region = picture_.Region();
    if (region && ::SetWindowRgn(Handle(), region.get(), FALSE)) {
        region.release();
        regionOutline_ = outline;
    }
}

void CPPToolTip::HideTip() {
    if (!Exists()) {
        return;
    }
    ::KillTimer(Handle(), kAutoHideTimer);
    ::KillTimer(Handle(), kLeaveTimer);
    if (coveredWorkArea_) {
        // A pop-up that has covered its monitor's work area counts as a full-screen
        // application window from then on (Wine hands it to the window manager for good and
        // waits up to 2 s on every later hide): a fresh window takes its place.
        coveredWorkArea_ = false;
        regionOutline_.reset();
        Destroy();
        CreateTipWindow();
    } else {
        ::ShowWindow(Handle(), SW_HIDE);
    }
    picture_.Clear();
    shownAt_.reset();
    shownMark_.reset();
    shownForTool_ = false;
}

void CPPToolTip::SetTipMoveTolerance(int dx, int dy) {
    toleranceX_ = std::max(0, dx);
    toleranceY_ = std::max(0, dy);
}

void CPPToolTip::AddTipTool(HWND window, std::u16string_view text, const RECT& rect) {
    tools_.push_back({window, std::u16string(text), rect});
}

// Each axis is checked on its own and the limit is included: with a tolerance of 4, a move of 4
// pixels still counts as resting, 5 does not.
bool CPPToolTip::Within(POINT a, POINT b) const {
    return std::abs(a.x - b.x) <= toleranceX_ && std::abs(a.y - b.y) <= toleranceY_;
}

// The tool's rectangle is in its window's client coordinates, and an empty one stands for the
// whole client area.
bool CPPToolTip::OverTool(const Tool& tool, POINT screenPoint) const {
    POINT client = screenPoint;
    ::ScreenToClient(tool.window, &client);
    RECT area = tool.rect;
    if (::IsRectEmpty(&area)) {
        ::GetClientRect(tool.window, &area);
    }
    return ::PtInRect(&area, client) != FALSE;
}

// The first registered match wins, so among overlapping tools the order of AddTipTool calls
// decides. Messages from child windows count for the tool's window as well.
std::optional<std::size_t> CPPToolTip::ToolAt(HWND window, POINT screenPoint) const {
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        const Tool& tool = tools_[i];
        if ((window == tool.window || ::IsChild(tool.window, window)) &&
            OverTool(tool, screenPoint)) {
            return i;
        }
    }
    return std::nullopt;
}

// Setting a timer under the same id replaces the running one, so the full delay starts again.
void CPPToolTip::RestartRest(std::size_t tool, POINT screenPoint) {
    restTool_ = tool;
    restPoint_ = screenPoint;
    ::SetTimer(Handle(), kRestTimer, std::max<UINT>(initialMs_, USER_TIMER_MINIMUM), nullptr);
}

void CPPToolTip::RelayTipEvent(const MSG& message) {
    if (!Exists()) {
        return;
    }
    switch (message.message) {
        case WM_MOUSEMOVE: {
            const POINT point = message.pt;
            const std::optional<std::size_t> tool = ToolAt(message.hwnd, point);
            // A tip already on screen is not hidden here; with restTool_ empty, the next leave
            // poll closes it unless it may stay under the cursor.
            if (!tool) {
                ::KillTimer(Handle(), kRestTimer);
                restTool_.reset();
                return;
            }
            // Jitter within the tolerance must not restart the timer, or an unsteady hand would
            // keep the tip from appearing.
            if (tool == restTool_ && Within(point, restPoint_)) {
                return;
            }
            // A larger move inside the same tool keeps its tip, unless the flag asks for a new one
            // at the new place.
            if (shownForTool_ && tool == restTool_ && !(toolFlags_ & kTipToolReshowInTool)) {
                return;
            }
            if (shownForTool_) {
                HideTip();
            }
            RestartRest(*tool, point);
            return;
        }
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_MOUSEWHEEL:
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            ::KillTimer(Handle(), kRestTimer);
            // Tips shown directly through ShowTipAt stay up. restTool_ is kept, so the tip does
            // not return until the cursor moves beyond the tolerance.
            if (shownForTool_) {
                HideTip();
            }
            return;
        default:
            return;
    }
}

void CPPToolTip::ShowForTool() {
    if (!restTool_ || *restTool_ >= tools_.size()) {
        return;
    }
    const Tool& tool = tools_[*restTool_];
    // The parent may fill in the markup and move the point while it handles the notification.
    // SendMessage returns only after that, so these locals outlive their use and are read back
    // below.
    TipToolRecord record{tool.window, tool.rect, tool.text};
    TipTextRequest request{{Handle(), 0, kTipTextRequestCode}, restPoint_, &record};
    if (textRequest_ && parent_ != nullptr) {
        ::SendMessageW(parent_, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    }
    if (record.markup.empty()) {
        return;
    }
    // Set before ShowTipAt, which reads it to decide on the auto-hide timer.
    shownForTool_ = true;
    const TipPoint point{request.point.x, request.point.y};
    ShowTipAt(point, record.markup, {point, std::nullopt});
    ::SetTimer(Handle(), kLeaveTimer, kLeavePollMs, nullptr);
}

// Tools' windows stop relaying once the cursor has left them, so leaving is polled.
void CPPToolTip::CheckToolLeft() {
    POINT cursor{};
    // If the position is unavailable, the tip stays and the next poll tries again.
    if (!::GetCursorPos(&cursor)) {
        return;
    }
    const bool overTip = shownAt_ && Contains(*shownAt_, cursor.x, cursor.y);
    if ((toolFlags_ & kTipToolStayOverTip) && overTip) {
        return;
    }
    // Static controls and other see-through windows hide from WindowFromPoint, so the
    // tool's own area decides.
    const bool overTool = restTool_ && *restTool_ < tools_.size() &&
                          ::IsWindowVisible(tools_[*restTool_].window) &&
                          OverTool(tools_[*restTool_], cursor);
    if (!overTool) {
        HideTip();
        // Coming back to the tool then starts a fresh rest, even at the same point.
        restTool_.reset();
    }
}

void CPPToolTip::OnTimer(UINT_PTR id) {
    switch (id) {
        // Windows timers repeat, so this one is stopped to fire once per rest. The leave timer is
        // meant to repeat until HideTip stops it.
        case kRestTimer:
            ::KillTimer(Handle(), kRestTimer);
            ShowForTool();
            break;
        case kAutoHideTimer:
            HideTip();
            break;
        case kLeaveTimer:
            CheckToolLeft();
            break;
        default:
            break;
    }
}

std::optional<LRESULT> CPPToolTip::OnMessage(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
        case WM_SETCURSOR: {
            POINT cursor{};
            ::GetCursorPos(&cursor);
            ::ScreenToClient(Handle(), &cursor);
            ::SetCursor(::LoadCursorW(nullptr, picture_.LinkAt(cursor) ? IDC_HAND : IDC_ARROW));
            // TRUE ends the handling, so the default procedure does not replace the cursor just
            // set.
            return TRUE;
        }
        case WM_LBUTTONUP:
            if (linkHandler_) {
                if (const std::optional<std::u16string> href =
                        picture_.LinkAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
                    linkHandler_(*href);
                }
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint{};
            // BeginPaint also validates the window; without it WM_PAINT would keep coming.
            const HDC dc = ::BeginPaint(Handle(), &paint);
            picture_.Paint(dc);
            ::EndPaint(Handle(), &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            // Reports the background as erased, so that nothing is filled in before the picture is
            // painted, which would flicker.
            return 1;
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        // HTTRANSPARENT hands the mouse only to windows of the same thread: right for
        // hints over their tools, but over another program's window it would swallow the
        // moves that end a translation, and the wheel that steps it.
        case WM_NCHITTEST:
            // The condition covers both tests: a tip with the stay flag, or one without tools,
            // receives the mouse, which its links need.
            return (toolFlags_ & kTipToolStayOverTip) || tools_.empty() ? HTCLIENT : HTTRANSPARENT;
        default:
            return std::nullopt;
    }
}

}  // namespace vokabix
