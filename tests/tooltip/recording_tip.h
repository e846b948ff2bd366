/*
 * Stands in for a real tooltip so that a test can drive code written against TipComponent and then
 * read what was asked of it. Most calls append one formatted line to a shared list, so the order
 * of the lines is the order of the calls. Shape and direction are stored as well, because their
 * getters must answer with the last value set. The markup and the keep-clear area of a show are
 * held beside the list, and each new show replaces them.
 */
#pragma once

#include <string>
#include <vector>

#include "text/utf8.h"
#include "tooltip/tip_component.h"

namespace vokabix {

// Writes down every call as a line of text and keeps shape and direction as the
// component would, starting below right as a rectangle.
class RecordingTip final : public TipComponent {
public:
    void SetTipDelay(int kind, int milliseconds) override {
        Record("SetTipDelay", {kind, milliseconds});
    }
    void SetTipShape(bool balloon) override {
        balloon_ = balloon;
        // The flag passes through a list of ints, so a balloon is written as "SetTipShape(1)" and
        // a rectangle as "SetTipShape(0)".
        Record("SetTipShape", {balloon});
    }
    bool IsTipBalloon() const override { return balloon_; }
    void SetTipDirection(int direction) override {
        direction_ = direction;
        Record("SetTipDirection", {direction});
    }
    int GetTipDirection() const override { return direction_; }
    void SetTipShadow(int offsetX, int offsetY, int darknessPercent, bool gradient, int softEdgeX,
                      int softEdgeY) override {
        Record("SetTipShadow", {offsetX, offsetY, darknessPercent, gradient, softEdgeX, softEdgeY});
    }
    void SetTipFill(TipColor first, TipColor second, TipColor third) override {
        calls.push_back("SetTipFill(" + Hex(first) + ", " + Hex(second) + ", " + Hex(third) + ")");
    }
    void SetTipEffect(int effect, int grain) override { Record("SetTipEffect", {effect, grain}); }
    void SetTipBorder(TipColor color, int width, int height) override {
        calls.push_back("SetTipBorder(" + Hex(color) + ", " + std::to_string(width) + ", " +
                        std::to_string(height) + ")");
    }
    void SetTipCssClass(std::u16string_view selector, std::u16string_view declarations) override {
        calls.push_back("SetTipCssClass(" + Utf16ToUtf8(selector) + ", " +
                        Utf16ToUtf8(declarations) + ")");
    }
    void ShowTipAt(TipPoint anchor, std::u16string_view markup,
                   const TipKeepClear& keepClear) override {
        // Only the anchor goes into the line; a test reads the markup and the keep-clear area from
        // their own fields.
        calls.push_back("ShowTipAt(" + std::to_string(anchor.x) + ", " + std::to_string(anchor.y) +
                        ")");
        // Copied into an owned string, since the caller's view may not outlive the call.
        shownMarkup = std::u16string(markup);
        shownKeepClear = keepClear;
    }
    void HideTip() override { calls.push_back("HideTip()"); }
    void SetTipStudyMark(bool on) override { studyMark = on; }

    std::vector<std::string> calls;
    std::u16string shownMarkup;
    TipKeepClear shownKeepClear;
    // Kept apart from the calls: it goes with every show.
    bool studyMark = false;

private:
    // Takes four bits at a time from bit 23 down, so there are six digits with leading zeros kept:
    // 10 gives "0x00000A". Bits above the lowest 24 are dropped.
    static std::string Hex(TipColor color) {
        static const char kDigits[] = "0123456789ABCDEF";
        std::string text = "0x";
        for (int shift = 20; shift >= 0; shift -= 4) {
            text += kDigits[(color >> shift) & 0xF];
        }
        return text;
    }

    void Record(const char* name, std::initializer_list<int> arguments) {
        std::string line = std::string(name) + "(";
        for (int argument : arguments) {
            // The line ends in an opening bracket only before the first argument, so 1 and 500
            // give "(1, 500)".
            line += line.back() == '(' ? "" : ", ";
            line += std::to_string(argument);
        }
        calls.push_back(line + ")");
    }

    bool balloon_ = false;
    int direction_ = kTipBelowRight;
};

}  // namespace vokabix
