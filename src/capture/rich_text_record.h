#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "words/capture_request.h"

namespace vokabix {

// The WM_COPYDATA answer of the hook library, read as input from another process:
// dwData must be 0 and cbData at least 6; nothing beyond cbData is read; a missing
// terminator ends the text at cbData; start and end are clamped to the text.
std::optional<CaptureRequest> ParseRichTextRecord(std::uint64_t dataId,
                                                  std::span<const std::byte> data);

}  // namespace vokabix
