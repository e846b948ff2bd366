/*
 * Decodes a byte record into a capture request and, separately, a word box stored behind the text.
 * Both functions walk the text from the same offset to its NUL, and either may give nothing
 * without affecting the other.
 */
#include "capture/rich_text_record.h"

#include <algorithm>

#include "hooklib/hook_protocol.h"

namespace vokabix {

namespace {

// Reads offset and offset + 1, so the caller must have checked both. Bytes 0x41 0x04 give 0x0441
// on any host, at any alignment.
char16_t UnitAt(std::span<const std::byte> data, std::size_t offset) {
    const auto low = std::to_integer<unsigned>(data[offset]);
    const auto high = std::to_integer<unsigned>(data[offset + 1]);
    return static_cast<char16_t>(low | (high << 8));
}

std::int32_t Int32At(std::span<const std::byte> data, std::size_t offset) {
    const auto low = static_cast<std::uint32_t>(UnitAt(data, offset));
    const auto high = static_cast<std::uint32_t>(UnitAt(data, offset + 2));
    return static_cast<std::int32_t>(low | (high << 16));
}

}  // namespace

std::optional<TipRect> ParseRichTextWordBox(std::span<const std::byte> data) {
    std::size_t offset = hook::kRichTextTextOffset;
    while (offset + 1 < data.size() && UnitAt(data, offset) != u'\0') {
        offset += 2;
    }
    // Steps over the terminator. Without one, the loop stopped no earlier than one byte before the
    // end, so offset now lies past it; the first test below catches that before the unsigned
    // subtraction could wrap.
    offset += 2;
    if (offset > data.size() || data.size() - offset < hook::kRichTextBoxBytes) {
        return std::nullopt;
    }
    // A word wrapped onto the next line ends left of its start.
    const std::int32_t startX = Int32At(data, offset);
    // With a start of 300 and an end of 40, the box spans 40 to 300.
    const std::int32_t endX = Int32At(data, offset + 8);
    const TipRect box{std::min(startX, endX), Int32At(data, offset + 4), std::max(startX, endX),
                      Int32At(data, offset + 12)};
    if (box.Empty()) {
        return std::nullopt;
    }
    return box;
}

std::optional<CaptureRequest> ParseRichTextRecord(std::uint64_t dataId,
                                                  std::span<const std::byte> data) {
    if (dataId != hook::kRichTextDataId || data.size() < hook::kRichTextMinBytes) {
        return std::nullopt;
    }
    CaptureRequest request;
    // An odd last byte makes no whole unit and is ignored.
    for (std::size_t offset = hook::kRichTextTextOffset; offset + 1 < data.size(); offset += 2) {
        const char16_t unit = UnitAt(data, offset);
        if (unit == u'\0') {
            break;
        }
        request.text += unit;
    }
    const auto length = static_cast<std::int32_t>(request.text.size());
    // Both values are unsigned 16-bit, so only the upper end needs a limit: an end of 9 in a text
    // of 5 units becomes 5.
    request.start = std::min<std::int32_t>(UnitAt(data, hook::kRichTextStartOffset), length);
    request.end = std::min<std::int32_t>(UnitAt(data, hook::kRichTextEndOffset), length);
    return request;
}

}  // namespace vokabix
