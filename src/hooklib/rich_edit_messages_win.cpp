/*
 * Carries out the fallback's text and position queries by sending messages to one rich edit
 * window. Several messages take pointers to local structures or buffers, so the code has to run in
 * the control's own process. Positions are client coordinates, and ClientOrigin supplies the
 * offset with which the caller converts them to and from screen coordinates. Queries that can fail
 * report it as nullopt or false, while a failed length counts as an empty text.
 */
#include "hooklib/rich_edit_messages_win.h"

#include <richedit.h>

#include <algorithm>

namespace vokabix::hook {

namespace {

constexpr int kTwipsPerInch = 1440;

}  // namespace

std::optional<std::int32_t> RichEditMessagesWin::CharFromPos(ScreenPoint client) {
    POINTL point{client.x, client.y};
    const LRESULT index =
        SendMessageW(window_, EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point));
    if (index < 0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(index);
}

// The answer comes back through the point, so it is preset to (-1, -1), and finding that pair
// unchanged means the control gave no position.
std::optional<POINT> RichEditMessagesWin::PositionOf(std::int32_t index) {
    POINTL point{-1, -1};
    SendMessageW(window_, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), index);
    if (point.x == -1 && point.y == -1) {
        return std::nullopt;
    }
    return POINT{point.x, point.y};
}

// The height of the default character format, for a line with no line after it.
std::int32_t RichEditMessagesWin::DefaultLineHeight() {
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    SendMessageW(window_, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    // Stays in force when no device context can be had.
    int dpi = 96;
    if (HDC dc = GetDC(window_)) {
        dpi = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(window_, dc);
    }
    // yHeight is in twips: 240 twips at 96 dpi give 240 * 96 / 1440 = 16 pixels.
    return MulDiv(format.yHeight, dpi, kTwipsPerInch);
}

// The bottom of a line is where the next line begins, or the default height below it.
std::optional<CharPlace> RichEditMessagesWin::PlaceOfChar(std::int32_t index) {
    const std::optional<POINT> position = PositionOf(index);
    if (!position) {
        return std::nullopt;
    }
    const auto line = SendMessageW(window_, EM_EXLINEFROMCHAR, 0, index);
    const auto nextLineStart = SendMessageW(window_, EM_LINEINDEX, line + 1, 0);
    std::int32_t bottom = position->y + DefaultLineHeight();
    // EM_LINEINDEX gives -1 when there is no next line, which fails this test and leaves the
    // default height. The next line must also be drawn lower, or the box would have no height:
    // with lines at y 20 and 36 the bottom is 36.
    if (nextLineStart > index) {
        if (const std::optional<POINT> next = PositionOf(static_cast<std::int32_t>(nextLineStart));
            next && next->y > position->y) {
            bottom = next->y;
        }
    }
    return CharPlace{position->x, position->y, bottom};
}

std::int32_t RichEditMessagesWin::TextLength() {
    GETTEXTLENGTHEX query{GTL_NUMCHARS | GTL_PRECISE, 1200};
    const LRESULT length =
        SendMessageW(window_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0);
    // A negative result is an error; as 0 it makes ReadWindow produce an empty window.
    return length < 0 ? 0 : static_cast<std::int32_t>(length);
}

bool RichEditMessagesWin::ReadText(std::int32_t begin, std::int32_t end, std::u16string& text) {
    // The control writes a terminating null after the text, so the buffer needs one unit more than
    // the range: 10 to 14 takes five.
    text.assign(static_cast<std::size_t>(end - begin) + 1, u'\0');
    TEXTRANGEW range{{begin, end}, reinterpret_cast<LPWSTR>(text.data())};
    const LRESULT copied =
        SendMessageW(window_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    if (copied < 0) {
        return false;
    }
    // Cuts off the terminator and any part that was not filled, and never keeps more than end -
    // begin units.
    text.resize(std::min<std::size_t>(static_cast<std::size_t>(copied), text.size() - 1));
    return true;
}

ScreenPoint RichEditMessagesWin::ClientOrigin() {
    POINT origin{0, 0};
    ClientToScreen(window_, &origin);
    return {origin.x, origin.y};
}

}  // namespace vokabix::hook
