#pragma once

#include <windows.h>

#include <string>

namespace vokabix {

// One row of the dictionary list: the highlight or window colour, a dotted separator along
// the bottom, the 32 by 32 icon, and the title (none in icons-only mode) wrapped, cut with
// an ellipsis and centred in the row. Lengths of the design grow with the DPI.
void DrawDictionaryRowLook(const DRAWITEMSTRUCT& item, HICON icon, const std::wstring& title,
                           HFONT titleFont, int dpi);

}  // namespace vokabix
