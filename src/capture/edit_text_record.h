#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "hooklib/hook_protocol.h"
#include "words/capture_request.h"

namespace vokabix {

// The hook library's reading of an edit control's line, as the receiver takes it.
struct EditTextReply {
    hook::EditTextStatus status = hook::EditTextStatus::kNoText;
    // The line and the place in it, when answered.
    std::optional<CaptureRequest> request;
    std::optional<hook::ClientBox> line;
};

// The WM_COPYDATA record, read as input from another process: dwData must be
// kEditTextDataId, the size a whole header and whole units within the limit, the serial
// the one asked for, the status known; an answered line is not empty and holds its place.
// A box that is not one is dropped, the text kept.
std::optional<EditTextReply> ParseEditTextRecord(std::uint64_t dataId, std::uint32_t serial,
                                                 std::span<const std::byte> data);

// One request at a time: the answer counts only while it is awaited, from the window it was
// sent to, with its serial; anything else (a late answer to an earlier request, another
// sender) is dropped.
class EditAnswerWait {
public:
    // Returns the serial to send with the request.
    std::uint32_t Expect(std::uint64_t window);
    void Take(std::uint64_t sender, std::uint64_t dataId, std::span<const std::byte> data);
    // Ends the wait: the answer, when one came.
    std::optional<EditTextReply> Finish();

private:
    std::uint32_t serial_ = 0;
    std::uint64_t window_ = 0;
    bool awaiting_ = false;
    std::optional<EditTextReply> reply_;
};

}  // namespace vokabix
