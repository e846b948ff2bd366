#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vokabix {

using TipColor = std::uint32_t;  // 0x00BBGGRR

struct TipPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const TipPoint&, const TipPoint&) = default;
};

struct TipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    friend bool operator==(const TipRect&, const TipRect&) = default;
};

// What a tip must leave in view, in screen coordinates: the point being read and, when
// the text source knows it, the box of the line that holds it. Without the box the tip
// keeps a band around the point as tall as a line and the cursor's image.
struct TipKeepClear {
    TipPoint point;
    std::optional<TipRect> line;

    friend bool operator==(const TipKeepClear&, const TipKeepClear&) = default;
};

// The study mark in the shown tip's corner, in screen coordinates. On its way to the mark
// the pointer crosses reach, the tip's rows from its edge nearest the line read to the
// mark's far side, and may stray from the straight line by slack pixels; beyond them lies
// the text the tip covers.
struct TipStudyMark {
    TipRect reach;
    TipRect mark;
    int slack = 0;
};

// Where the tip opens relative to its anchor point.
inline constexpr int kTipBelowRight = 0;
inline constexpr int kTipBelowLeft = 1;
inline constexpr int kTipAboveRight = 16;
inline constexpr int kTipAboveLeft = 17;

inline constexpr int kTipDelayAutoHide = 2;

inline constexpr int kTipEffectPlain = 0;
inline constexpr int kTipEffectCushion = 13;

// The operations of the HTML tooltip that the program's logic calls. The Win32
// CPPToolTip implements them; tests record them.
class TipComponent {
public:
    virtual void SetTipDelay(int kind, int milliseconds) = 0;
    virtual void SetTipShape(bool balloon) = 0;
    virtual bool IsTipBalloon() const = 0;
    virtual void SetTipDirection(int direction) = 0;
    virtual int GetTipDirection() const = 0;
    // Offsets 0, 0 mean no shadow.
    virtual void SetTipShadow(int offsetX, int offsetY, int darknessPercent, bool gradient,
                              int softEdgeX, int softEdgeY) = 0;
    virtual void SetTipFill(TipColor first, TipColor second, TipColor third) = 0;
    virtual void SetTipEffect(int effect, int grain) = 0;
    virtual void SetTipBorder(TipColor color, int width, int height) = 0;
    virtual void SetTipCssClass(std::u16string_view selector, std::u16string_view declarations) = 0;
    // Replaces whatever the tip showed before. The tip opens beside the anchor, above or
    // below what keepClear names, and never over it.
    virtual void ShowTipAt(TipPoint anchor, std::u16string_view markup,
                           const TipKeepClear& keepClear) = 0;
    virtual void HideTip() = 0;
    // Whether the next ShowTipAt draws the study mark.
    virtual void SetTipStudyMark(bool on) = 0;

protected:
    ~TipComponent() = default;
};

}  // namespace vokabix
