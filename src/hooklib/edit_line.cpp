#include "hooklib/edit_line.h"

#include <algorithm>

namespace vokabix::hook {

namespace {

constexpr std::int32_t kNoIndex = 0xFFFF;

// EM_CHARFROMPOS keeps only 16 bits of the index; the line start tells the rest.
std::int32_t RepairIndex(std::int32_t index, std::int32_t lineStart) noexcept {
    if (index < lineStart) {
        index += lineStart / 65536 * 65536;
        if (index < lineStart) {
            index += 65536;
        }
    }
    return index;
}

}  // namespace

std::optional<EditLinePlace> LocateEditLine(EditLineMessages& edit, ScreenPoint client) noexcept {
    if (client.x <= 0 || client.y < 0 || edit.IsPassword()) {
        return std::nullopt;
    }
    const std::uint32_t place = edit.CharFromPos(client);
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
    return EditLinePlace{line, lineStart, index, length};
}

std::optional<ClientBox> EditLineBox(EditLineMessages& edit, const EditLinePlace& place,
                                     std::int32_t nextStart) noexcept {
    const std::optional<ScreenPoint> top = edit.PosFromChar(place.lineStart);
    if (!top) {
        return std::nullopt;
    }
    const ScreenPoint size = edit.ClientSize();
    std::int32_t bottom = size.y;
    const std::optional<ScreenPoint> next =
        nextStart > place.lineStart ? edit.PosFromChar(nextStart) : std::nullopt;
    if (next && next->y > top->y) {
        bottom = next->y;
    } else if (place.line > 0) {
        const std::optional<ScreenPoint> above = edit.PosFromChar(edit.LineIndex(place.line - 1));
        if (above && above->y < top->y) {
            bottom = top->y + (top->y - above->y);
        }
    }
    const ClientBox box{0, std::clamp(top->y, 0, size.y), size.x, std::clamp(bottom, 0, size.y)};
    if (box.bottom <= box.top) {
        return std::nullopt;
    }
    return box;
}

}  // namespace vokabix::hook
