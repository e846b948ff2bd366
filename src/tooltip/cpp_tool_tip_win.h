#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/diagnostic_log.h"
#include "platform/window_win.h"
#include "tooltip/cursor_image_win.h"
#include "tooltip/gdi_font_metrics_win.h"
#include "tooltip/line_side.h"
#include "tooltip/style_sheet.h"
#include "tooltip/tip_component.h"
#include "tooltip/tip_picture_win.h"

namespace vokabix {

// WM_NOTIFY code sent to the parent before a tool's tip shows.
inline constexpr UINT kTipTextRequestCode = 1124;

inline constexpr unsigned kTipToolReshowInTool = 1;
inline constexpr unsigned kTipToolStayOverTip = 8;
inline constexpr unsigned kTipToolNoAutoHide = 16;

struct TipToolRecord {
    HWND window = nullptr;
    RECT rect{};            // client coordinates of the window; empty: the whole client area
    std::u16string markup;  // the tool's text on arrival; the parent may replace it
};

// What the parent receives with kTipTextRequestCode: it may move the point (screen
// coordinates) and fill the record's markup; empty markup shows nothing.
struct TipTextRequest {
    NMHDR header;
    POINT point;
    TipToolRecord* tool;
};

// Our HTML tooltip: a top-most tool window of class "CPPToolTip" that draws laid-out markup
// inside its outline, over a shadow and a fill, on the monitor that holds its anchor.
class CPPToolTip final : public CWindow, public TipComponent {
public:
    explicit CPPToolTip(DiagnosticLog& log) noexcept;
    ~CPPToolTip() override { Destroy(); }

    bool CreateTip(HWND parent, bool balloon);

    void SetTipDelay(int kind, int milliseconds) override;
    void SetTipShape(bool balloon) override { look_.balloon = balloon; }
    bool IsTipBalloon() const override { return look_.balloon; }
    void SetTipDirection(int direction) override {
        direction_ = direction;
        lineSide_.Forget();
    }
    int GetTipDirection() const override { return direction_; }
    void SetTipShadow(int offsetX, int offsetY, int darknessPercent, bool gradient, int softEdgeX,
                      int softEdgeY) override;
    void SetTipFill(TipColor first, TipColor second, TipColor third) override;
    void SetTipEffect(int effect, int grain) override;
    void SetTipBorder(TipColor color, int width, int height) override;
    void SetTipCssClass(std::u16string_view selector, std::u16string_view declarations) override;
    void ShowTipAt(TipPoint anchor, std::u16string_view markup,
                   const TipKeepClear& keepClear) override;
    void HideTip() override;
    void SetTipStudyMark(bool on) override { studyMark_ = on; }
    // The mark of the tip on show; none while no tip or no mark is shown.
    const std::optional<TipStudyMark>& ShownStudyMark() const { return shownMark_; }

    void SetTipToolFlags(unsigned flags) { toolFlags_ = flags; }
    // Called with a link's target when it is clicked; links take clicks only where the
    // tip stays while the cursor is over it (tool flag 8).
    void SetTipLinkHandler(std::function<void(std::u16string_view href)> handler) {
        linkHandler_ = std::move(handler);
    }
    void EnableTipTextRequest(bool on) { textRequest_ = on; }
    void SetTipMoveTolerance(int dx, int dy);
    void AddTipTool(HWND window, std::u16string_view text, const RECT& rect);
    // Mouse and key messages of the tools' windows, as the message loop sees them.
    void RelayTipEvent(const MSG& message);

private:
    struct Tool {
        HWND window;
        std::u16string text;
        RECT rect;
    };

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    void OnHandlerFailed(UINT message) noexcept override {
        LogHandlerFailure(log_, "tip", message);
    }

    bool CreateTipWindow();
    bool OverTool(const Tool& tool, POINT screenPoint) const;
    std::optional<std::size_t> ToolAt(HWND window, POINT screenPoint) const;
    void RestartRest(std::size_t tool, POINT screenPoint);
    void ShowForTool();
    void CheckToolLeft();
    bool Within(POINT a, POINT b) const;
    std::vector<std::uint32_t> CaptureUnder(const TipFrame& frame, const TipLook& look) const;
    void SetRegionFor(const TipFrame& frame, const TipLook& look);
    void AddStudyMarkTo(const TipFrame& frame, const TipLook& look, int dpi);

    DiagnosticLog& log_;
    HWND parent_ = nullptr;
    TipLook look_;  // shadow and border at 96 DPI
    int direction_ = kTipBelowRight;
    LineSideMemory lineSide_;
    CursorImageCache cursorImages_;
    StyleSheet styles_;
    GdiFontMetrics fonts_;
    TipPicture picture_;
    std::optional<TipRect> shownAt_;
    bool studyMark_ = false;
    std::optional<TipStudyMark> shownMark_;
    bool coveredWorkArea_ = false;
    std::optional<TipOutline>
        regionOutline_;  // the outline of the window's region; none: no region
    UINT autoHideMs_ = 5000;
    UINT initialMs_ = 500;

    std::vector<Tool> tools_;
    unsigned toolFlags_ = 0;
    bool textRequest_ = false;
    int toleranceX_ = 0;
    int toleranceY_ = 0;
    std::optional<std::size_t> restTool_;
    POINT restPoint_{};
    bool shownForTool_ = false;
    std::function<void(std::u16string_view)> linkHandler_;
};

}  // namespace vokabix
