// The WM_COPYDATA record from another process: what is accepted keeps its range inside
// its text, holds no NUL, and written again the way the hook library sends it, reads back
// the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "capture/rich_text_record.h"
#include "fuzz/fuzz_check.h"
#include "hooklib/hook_protocol.h"

namespace vokabix {
namespace {

void PutUnit(std::vector<std::byte>& bytes, char16_t unit) {
    bytes.push_back(static_cast<std::byte>(unit & 0xFF));
    bytes.push_back(static_cast<std::byte>(unit >> 8));
}

std::vector<std::byte> Record(const CaptureRequest& request) {
    std::vector<std::byte> bytes;
    PutUnit(bytes, static_cast<char16_t>(request.start));
    PutUnit(bytes, static_cast<char16_t>(request.end));
    for (const char16_t unit : request.text) {
        PutUnit(bytes, unit);
    }
    PutUnit(bytes, u'\0');
    return bytes;
}

void Check(std::span<const std::byte> input) {
    if (input.empty()) {
        return;
    }
    // The first byte picks the data id: mostly the right one.
    const std::uint64_t dataId = std::to_integer<unsigned>(input.front()) < 0xF0 ? 0 : 1;
    input = input.subspan(1);
    const auto request = ParseRichTextRecord(dataId, input);
    FUZZ_CHECK(request.has_value() ==
               (dataId == hook::kRichTextDataId && input.size() >= hook::kRichTextMinBytes));
    if (!request) {
        return;
    }
    const auto length = static_cast<std::int32_t>(request->text.size());
    FUZZ_CHECK(request->start >= 0 && request->start <= length);
    FUZZ_CHECK(request->end >= 0 && request->end <= length);
    FUZZ_CHECK(request->text.find(u'\0') == std::u16string::npos);
    FUZZ_CHECK(2 * request->text.size() + hook::kRichTextTextOffset <= input.size());

    const std::vector<std::byte> again = Record(*request);
    const auto reread = ParseRichTextRecord(hook::kRichTextDataId, again);
    FUZZ_CHECK(reread && reread->text == request->text && reread->start == request->start &&
               reread->end == request->end);
}

}  // namespace
}  // namespace vokabix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vokabix::Check(std::as_bytes(std::span(data, size)));
    return 0;
}
