#include "tooltip/study_mark_win.h"

#include <algorithm>

#include "platform/gdi_handles_win.h"

namespace vokabix {

// Filled bars rather than pen lines: their pixels do not depend on how a pen ends.
void DrawStudyMark(HDC dc, const TipRect& box, TipColor color) {
    const UniqueBrush brush(::CreateSolidBrush(color));
    if (!brush) {
        return;
    }
    const int stroke = std::max(1, box.Width() / 10);
    const RECT edges[] = {{box.left, box.top, box.right, box.top + stroke},
                          {box.left, box.bottom - stroke, box.right, box.bottom},
                          {box.left, box.top, box.left + stroke, box.bottom},
                          {box.right - stroke, box.top, box.right, box.bottom}};
    for (const RECT& edge : edges) {
        ::FillRect(dc, &edge, brush.get());
    }
    const int inset = std::max(stroke + 1, box.Width() / 4);
    const int middleX = box.left + (box.Width() - stroke) / 2;
    const int middleY = box.top + (box.Height() - stroke) / 2;
    const RECT across{box.left + inset, middleY, box.right - inset, middleY + stroke};
    const RECT down{middleX, box.top + inset, middleX + stroke, box.bottom - inset};
    ::FillRect(dc, &across, brush.get());
    ::FillRect(dc, &down, brush.get());
}

}  // namespace vokabix
