#include "tooltip/study_mark.h"

#include "dpi/dpi_scale.h"

namespace vokabix {
namespace {

// At 96 DPI: a box big enough to hit without aiming long, and a gap that keeps it off
// the text.
constexpr int kMarkSize = 13;
constexpr int kMarkGap = 6;
constexpr int kMarkSlack = 12;

}  // namespace

int StudyMarkRoom(int dpi) {
    return ScaleToDpi(kMarkSize + kMarkGap, dpi);
}

TipRect StudyMarkBox(const TipRect& content, bool tipBelow, int dpi) {
    const int size = ScaleToDpi(kMarkSize, dpi);
    const int top = tipBelow ? content.top : content.bottom - size;
    return {content.right - size, top, content.right, top + size};
}

int StudyMarkSlack(int dpi) {
    return ScaleToDpi(kMarkSlack, dpi);
}

}  // namespace vokabix
