#include "hooklib/edit_text_answer.h"

namespace vokabix::hook {

namespace {

std::size_t HeaderOnly(EditTextRecord& record, EditTextStatus status) noexcept {
    record.status = status;
    return kEditTextHeaderBytes;
}

}  // namespace

std::size_t ComposeEditTextAnswer(EditInThread& edit, ScreenPoint client, std::uint32_t serial,
                                  EditTextRecord& record) noexcept {
    record.serial = serial;
    record.position = 0;
    record.line = {};
    const std::optional<EditLinePlace> place = LocateEditLine(edit, client);
    if (!place) {
        return HeaderOnly(record, EditTextStatus::kNoText);
    }
    const auto length = static_cast<std::size_t>(place->length);
    if (length > kEditTextMaxUnits) {
        return HeaderOnly(record, EditTextStatus::kReadByReceiver);
    }
    const std::span<char16_t> buffer(record.text, kEditTextMaxUnits);
    buffer[0] = static_cast<char16_t>(length);
    // A line that changed between the messages, or a copy cut short, is left to the
    // receiver, which reads it as it always did.
    if (edit.CopyLine(place->line, buffer) != place->length) {
        return HeaderOnly(record, EditTextStatus::kReadByReceiver);
    }
    record.position = place->index - place->lineStart;
    if (const std::optional<ClientBox> box =
            EditLineBox(edit, *place, edit.LineIndex(place->line + 1))) {
        record.line = *box;
    }
    record.status = EditTextStatus::kAnswered;
    return kEditTextHeaderBytes + 2 * length;
}

}  // namespace vokabix::hook
