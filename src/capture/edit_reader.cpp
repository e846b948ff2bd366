#include "capture/edit_reader.h"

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

std::optional<CaptureRequest> EditReader::Read(EditControl& edit, hook::ScreenPoint screen) {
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
    if (!ReadLine(edit, line, lineStart, length, request.text)) {
        return std::nullopt;
    }
    request.start = request.end = index - lineStart;
    return request;
}

bool EditReader::ReadLine(EditControl& edit, std::int32_t line, std::int32_t lineStart,
                          std::int32_t length, std::u16string& text) {
    // The control reads its buffer's size from the first unit, 16 bits only, so a
    // longer line cannot be asked for.
    if (length > kMaxLineUnitsAsked) {
        return ReadLineFromText(edit, lineStart, length, text);
    }
    if (buffer_.size() < static_cast<std::size_t>(length) + 1) {
        buffer_.resize(static_cast<std::size_t>(length) + 1);
    }
    buffer_[0] = static_cast<char16_t>(length);
    const std::int32_t copied = edit.GetLine(line, std::span(buffer_).first(length + 1));
    if (copied < length) {
        return ReadLineFromText(edit, lineStart, length, text);
    }
    text.assign(buffer_.data(), static_cast<std::size_t>(length));
    return true;
}

// Some systems answer EM_GETLINE from another process with part of the line only.
bool EditReader::ReadLineFromText(EditControl& edit, std::int32_t lineStart, std::int32_t length,
                                  std::u16string& text) {
    const std::int64_t needed = std::int64_t{lineStart} + length;
    if (needed > maxTextUnits_) {
        return false;
    }
    if (buffer_.size() < static_cast<std::size_t>(needed) + 1) {
        buffer_.resize(static_cast<std::size_t>(needed) + 1);
    }
    const std::int32_t copied =
        edit.GetText(std::span(buffer_).first(static_cast<std::size_t>(needed) + 1));
    if (copied < needed) {
        return false;
    }
    text.assign(buffer_.data() + lineStart, static_cast<std::size_t>(length));
    return true;
}

}  // namespace vokabix
