#include "capture/edit_reader.h"

#include <algorithm>

namespace vokabix {

namespace {

constexpr std::int32_t kMaxLineUnitsAsked = 0xFFFF;

}  // namespace

std::optional<TipRect> ScreenLineBox(EditControl& edit, const hook::ClientBox& box) {
    const std::optional<hook::ScreenPoint> topLeft = edit.ClientToScreen({box.left, box.top});
    const std::optional<hook::ScreenPoint> bottomRight =
        edit.ClientToScreen({box.right, box.bottom});
    if (!topLeft || !bottomRight || bottomRight->y <= topLeft->y) {
        return std::nullopt;
    }
    return TipRect{topLeft->x, topLeft->y, bottomRight->x, bottomRight->y};
}

std::span<char16_t> EditReader::Buffer(std::int64_t units) {
    if (buffer_.size() < static_cast<std::size_t>(units)) {
        buffer_.resize(static_cast<std::size_t>(units));
    }
    return buffer_;
}

std::optional<CaptureRequest> EditReader::Read(EditControl& edit, hook::ScreenPoint screen) {
    lineBox_.reset();
    const std::optional<hook::ScreenPoint> client = edit.ScreenToClient(screen);
    if (!client) {
        return std::nullopt;
    }
    const std::optional<hook::EditLinePlace> place = hook::LocateEditLine(edit, *client);
    if (!place) {
        return std::nullopt;
    }
    CaptureRequest request;
    nextStartRead_ = -1;
    if (!ReadLine(edit, *place, request.text)) {
        return std::nullopt;
    }
    request.start = request.end = place->index - place->lineStart;
    const std::int32_t nextStart =
        nextStartRead_ >= 0 ? nextStartRead_ : edit.LineIndex(place->line + 1);
    if (const std::optional<hook::ClientBox> box = hook::EditLineBox(edit, *place, nextStart)) {
        lineBox_ = ScreenLineBox(edit, *box);
    }
    return request;
}

bool EditReader::ReadLine(EditControl& edit, const hook::EditLinePlace& place,
                          std::u16string& text) {
    const std::int32_t lineStart = place.lineStart;
    const std::int32_t length = place.length;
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
    const std::int32_t copied = edit.GetLine(place.line, buffer);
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
