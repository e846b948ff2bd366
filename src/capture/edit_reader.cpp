#include "capture/edit_reader.h"

#include <algorithm>

namespace vokabix {

namespace {

constexpr std::int32_t kNoIndex = 0xFFFF;
constexpr std::int32_t kMaxLineUnitsAsked = 0xFFFF;

// EM_CHARFROMPOS keeps only 16 bits of the index; the line start tells the rest.
std::int32_t RepairIndex(std::int32_t index, std::int32_t lineStart) {
    if (index < lineStart) {
        index += lineStart / 65536 * 65536;
        if (index < lineStart) {
            index += 65536;
        }
    }
    return index;
}

}  // namespace

std::span<char16_t> EditReader::Buffer(std::int64_t units) {
    if (buffer_.size() < static_cast<std::size_t>(units)) {
        buffer_.resize(static_cast<std::size_t>(units));
    }
    return buffer_;
}

std::optional<CaptureRequest> EditReader::Read(EditControl& edit, hook::ScreenPoint screen) {
    lineBox_.reset();
    const std::optional<hook::ScreenPoint> client = edit.ScreenToClient(screen);
    if (!client || client->x <= 0 || client->y < 0) {
        return std::nullopt;
    }
    const std::uint32_t place = edit.CharFromPos(*client);
    const auto low = static_cast<std::int32_t>(place & 0xFFFF);
    const auto line = static_cast<std::int32_t>((place >> 16) & 0xFFFF);
    const std::int32_t lineStart = edit.LineIndex(line);
    if (low == kNoIndex || lineStart == kNoIndex || lineStart < 0) {
        return std::nullopt;
    }
    const std::int32_t index = RepairIndex(low, lineStart);
    const std::int32_t length = edit.LineLength(index);
    if (length <= 0 || index - lineStart > length) {
        return std::nullopt;
    }
    CaptureRequest request;
    nextStartRead_ = -1;
    if (!ReadLine(edit, line, lineStart, length, request.text)) {
        return std::nullopt;
    }
    request.start = request.end = index - lineStart;
    const std::int32_t nextStart = nextStartRead_ >= 0 ? nextStartRead_ : edit.LineIndex(line + 1);
    lineBox_ = LineBox(edit, line, lineStart, nextStart);
    return request;
}

// From the line's first character down to the next line's, or as tall as the line above
// for the last line; a control of one line gives its client area's height.
std::optional<TipRect> EditReader::LineBox(EditControl& edit, std::int32_t line,
                                           std::int32_t lineStart, std::int32_t nextStart) {
    const std::optional<hook::ScreenPoint> top = edit.PosFromChar(lineStart);
    if (!top) {
        return std::nullopt;
    }
    const hook::ScreenPoint size = edit.ClientSize();
    std::int32_t bottom = size.y;
    const std::optional<hook::ScreenPoint> next =
        nextStart > lineStart ? edit.PosFromChar(nextStart) : std::nullopt;
    if (next && next->y > top->y) {
        bottom = next->y;
    } else if (line > 0) {
        const std::optional<hook::ScreenPoint> above = edit.PosFromChar(edit.LineIndex(line - 1));
        if (above && above->y < top->y) {
            bottom = top->y + (top->y - above->y);
        }
    }
    const std::optional<hook::ScreenPoint> topLeft =
        edit.ClientToScreen({0, std::clamp(top->y, 0, size.y)});
    const std::optional<hook::ScreenPoint> bottomRight =
        edit.ClientToScreen({size.x, std::clamp(bottom, 0, size.y)});
    if (!topLeft || !bottomRight || bottomRight->y <= topLeft->y) {
        return std::nullopt;
    }
    return TipRect{topLeft->x, topLeft->y, bottomRight->x, bottomRight->y};
}

bool EditReader::ReadLine(EditControl& edit, std::int32_t line, std::int32_t lineStart,
                          std::int32_t length, std::u16string& text) {
    // The control reads its buffer's size from the first unit, 16 bits only, so a
    // longer line cannot be asked for.
    if (linesCut_ || length > kMaxLineUnitsAsked) {
        return ReadLineFromText(edit, lineStart, length, text);
    }
    const std::span<char16_t> buffer = Buffer(length + 1).first(length + 1);
    std::fill(buffer.begin(), buffer.end(), u'\0');
    buffer[0] = static_cast<char16_t>(length);
    // Some systems copy only part of the line into another process's buffer, and some
    // of those still report the whole length: a line holds no NUL, so one shows the cut.
    const std::int32_t copied = edit.GetLine(line, buffer);
    const auto end = buffer.begin() + length;
    if (copied < length || std::find(buffer.begin(), end, u'\0') != end) {
        linesCut_ = true;
        return ReadLineFromText(edit, lineStart, length, text);
    }
    text.assign(buffer.begin(), end);
    return true;
}

bool EditReader::ReadLineFromText(EditControl& edit, std::int32_t lineStart, std::int32_t length,
                                  std::u16string& text) {
    const std::int64_t needed = std::int64_t{lineStart} + length;
    if (needed > maxTextUnits_) {
        return false;
    }
    // Two units more show a CR LF after the line, and so where the next line starts.
    const std::int64_t asked = needed + 2;
    const std::int32_t copied =
        edit.GetText(Buffer(asked + 1).first(static_cast<std::size_t>(asked) + 1));
    if (copied < needed) {
        return false;
    }
    text.assign(buffer_.data() + lineStart, static_cast<std::size_t>(length));
    if (copied >= asked && buffer_[needed] == u'\r' && buffer_[needed + 1] == u'\n') {
        nextStartRead_ = static_cast<std::int32_t>(asked);
    }
    return true;
}

}  // namespace vokabix
