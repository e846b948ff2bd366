/*
 * Paints one owner-drawn list row from back to front: background, separator, icon, then the title
 * if there is one. Later steps draw over earlier ones, so the fill has to come first. No state is
 * kept between calls; everything comes from the draw request and the arguments.
 */
#include "windows/dictionary_row_drawing_win.h"

#include "platform/gdi_handles_win.h"
#include "windows/dictionary_window_layout.h"

namespace vokabix {
namespace {

constexpr int kLargeIconSize = 32;
constexpr int kTitleLeft = 39;

void DrawSeparator(HDC dc, const RECT& row, int dpi) {
    LOGBRUSH dots{BS_SOLID, ::GetSysColor(COLOR_HIGHLIGHT), 0};
    const int lineWidth = ScaleToDpi(2, dpi);
    // A geometric pen is needed because a cosmetic one is limited to one pixel. The pen is
    // declared before its selection scope, so it is destroyed after it; GDI does not delete a pen
    // that is still selected.
    UniquePen pen(::ExtCreatePen(PS_GEOMETRIC | PS_DOT | PS_ENDCAP_FLAT,
                                 static_cast<DWORD>(lineWidth), &dots, 0, nullptr));
    const SelectObjectScope selectPen(dc, pen.get());
    // One pixel above the row's lower edge.
    const int y = row.bottom - 1 - lineWidth / 2;
    ::MoveToEx(dc, row.left, y, nullptr);
    ::LineTo(dc, row.right, y);
}

void DrawTitle(HDC dc, const RECT& row, const std::wstring& title, HFONT font, bool selected,
               int dpi) {
    const SelectObjectScope selectFont(dc, font);
    const TextLookScope look(dc, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT),
                             TRANSPARENT);
    // At 96 DPI the icon ends at 33, which leaves a gap of 6 before the text.
    RECT text{row.left + ScaleToDpi(kTitleLeft, dpi), row.top, row.right, row.bottom};
    // DT_NOPREFIX keeps an ampersand in a title literal, and DT_EDITCONTROL keeps a partly visible
    // last line from being drawn.
    const UINT format = DT_WORDBREAK | DT_END_ELLIPSIS | DT_EDITCONTROL | DT_NOPREFIX;
    // DT_CALCRECT overwrites the rectangle it is given, so the measuring is done on a copy.
    RECT measured = text;
    ::DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &measured, format | DT_CALCRECT);
    const int rowHeight = row.bottom - row.top;
    const int textHeight = measured.bottom - measured.top;
    if (textHeight < rowHeight) {
        // A row of 34 and a text of 16 move the top down by 8. A text as tall as the row or taller
        // starts at the row's top.
        text.top += (rowHeight - textHeight) / 2 - 1;
    }
    ::DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &text, format);
}

}  // namespace

void DrawDictionaryRowLook(const DRAWITEMSTRUCT& item, HICON icon, const std::wstring& title,
                           HFONT titleFont, int dpi) {
    const HDC dc = item.hDC;
    const RECT row = item.rcItem;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    ::FillRect(dc, &row, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    DrawSeparator(dc, row, dpi);
    const int iconSize = ScaleToDpi(kLargeIconSize, dpi);
    ::DrawIconEx(dc, row.left + ScaleToDpi(1, dpi), row.top + ScaleToDpi(1, dpi), icon, iconSize,
                 iconSize, 0, nullptr, DI_NORMAL);
    if (!title.empty()) {
        DrawTitle(dc, row, title, titleFont, selected, dpi);
    }
}

}  // namespace vokabix
