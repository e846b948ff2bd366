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

TipRect StudyMarkBox(const TipRect& content, int dpi) {
    const int size = ScaleToDpi(kMarkSize, dpi);
    return {content.right - size, content.top, content.right, content.top + size};
}

int StudyMarkSlack(int dpi) {
    return ScaleToDpi(kMarkSlack, dpi);
}

}  // namespace vokabix
