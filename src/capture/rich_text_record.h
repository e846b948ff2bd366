#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "tooltip/tip_component.h"
#include "words/capture_request.h"

namespace vokabix {

// The WM_COPYDATA answer of the hook library, read as input from another process:
// dwData must be 0 and cbData at least 6; nothing beyond cbData is read; a missing
// terminator ends the text at cbData; start and end are clamped to the text.
std::optional<CaptureRequest> ParseRichTextRecord(std::uint64_t dataId,
                                                  std::span<const std::byte> data);

// The word's box after the text's terminator, when the record carries a whole one.
std::optional<TipRect> ParseRichTextWordBox(std::span<const std::byte> data);

}  // namespace vokabix
