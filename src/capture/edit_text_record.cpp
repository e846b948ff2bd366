#include "capture/edit_text_record.h"

#include <cstddef>
#include <cstring>

namespace vokabix {

namespace {

// The sender is the same build: a field is its bytes at the struct's offset.
template <typename Field>
Field FieldAt(std::span<const std::byte> data, std::size_t offset) {
    Field field{};
    std::memcpy(&field, data.data() + offset, sizeof field);
    return field;
}

bool IsKnown(hook::EditTextStatus status) {
    return status == hook::EditTextStatus::kAnswered || status == hook::EditTextStatus::kNoText ||
           status == hook::EditTextStatus::kReadByReceiver;
}

}  // namespace

std::optional<EditTextReply> ParseEditTextRecord(std::uint64_t dataId, std::uint32_t serial,
                                                 std::span<const std::byte> data) {
    constexpr std::size_t kHeader = hook::kEditTextHeaderBytes;
    if (dataId != hook::kEditTextDataId || data.size() < kHeader ||
        data.size() > sizeof(hook::EditTextRecord) || (data.size() - kHeader) % 2 != 0) {
        return std::nullopt;
    }
    using Record = hook::EditTextRecord;
    const auto status = FieldAt<hook::EditTextStatus>(data, offsetof(Record, status));
    if (FieldAt<std::uint32_t>(data, offsetof(Record, serial)) != serial || !IsKnown(status)) {
        return std::nullopt;
    }
    EditTextReply reply;
    reply.status = status;
    if (status != hook::EditTextStatus::kAnswered) {
        return reply;
    }
    const std::size_t units = (data.size() - kHeader) / 2;
    const auto position = FieldAt<std::int32_t>(data, offsetof(Record, position));
    if (units == 0 || position < 0 || static_cast<std::size_t>(position) > units) {
        return std::nullopt;
    }
    CaptureRequest request;
    request.text.resize(units);
    std::memcpy(request.text.data(), data.data() + kHeader, 2 * units);
    request.start = request.end = position;
    reply.request = std::move(request);
    const auto box = FieldAt<hook::ClientBox>(data, offsetof(Record, line));
    if (box.left < box.right && box.top < box.bottom) {
        reply.line = box;
    }
    return reply;
}

std::uint32_t EditAnswerWait::Expect(std::uint64_t window) {
    ++serial_;
    window_ = window;
    awaiting_ = true;
    reply_.reset();
    return serial_;
}

void EditAnswerWait::Take(std::uint64_t sender, std::uint64_t dataId,
                          std::span<const std::byte> data) {
    if (!awaiting_ || sender != window_) {
        return;
    }
    if (std::optional<EditTextReply> reply = ParseEditTextRecord(dataId, serial_, data)) {
        reply_ = std::move(*reply);
        awaiting_ = false;
    }
}

std::optional<EditTextReply> EditAnswerWait::Finish() {
    awaiting_ = false;
    std::optional<EditTextReply> reply = std::move(reply_);
    reply_.reset();
    return reply;
}

}  // namespace vokabix
