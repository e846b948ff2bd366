#include "capture/rich_text_record.h"

#include <algorithm>

#include "hooklib/hook_protocol.h"

namespace vokabix {

namespace {

char16_t UnitAt(std::span<const std::byte> data, std::size_t offset) {
    const auto low = std::to_integer<unsigned>(data[offset]);
    const auto high = std::to_integer<unsigned>(data[offset + 1]);
    return static_cast<char16_t>(low | (high << 8));
}

}  // namespace

std::optional<CaptureRequest> ParseRichTextRecord(std::uint64_t dataId,
                                                  std::span<const std::byte> data) {
    if (dataId != hook::kRichTextDataId || data.size() < hook::kRichTextMinBytes) {
        return std::nullopt;
    }
    CaptureRequest request;
    for (std::size_t offset = hook::kRichTextTextOffset; offset + 1 < data.size(); offset += 2) {
        const char16_t unit = UnitAt(data, offset);
        if (unit == u'\0') {
            break;
        }
        request.text += unit;
    }
    const auto length = static_cast<std::int32_t>(request.text.size());
    request.start = std::min<std::int32_t>(UnitAt(data, hook::kRichTextStartOffset), length);
    request.end = std::min<std::int32_t>(UnitAt(data, hook::kRichTextEndOffset), length);
    return request;
}

}  // namespace vokabix
