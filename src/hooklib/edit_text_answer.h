#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "hooklib/edit_line.h"
#include "hooklib/hook_protocol.h"

namespace vokabix::hook {

// An edit control asked from its own thread, where EM_GETLINE copies whole.
class EditInThread : public EditLineMessages {
public:
    // EM_GETLINE: the buffer's first unit holds its size; returns the units copied.
    virtual std::int32_t CopyLine(std::int32_t line, std::span<char16_t> buffer) noexcept = 0;

protected:
    ~EditInThread() = default;
};

// Reads the line under the point into the record, the same line, place and box the
// receiver would read with its own messages; returns the bytes of it to send. Allocates
// nothing and writes nothing beyond the record.
std::size_t ComposeEditTextAnswer(EditInThread& edit, ScreenPoint client, std::uint32_t serial,
                                  EditTextRecord& record) noexcept;

}  // namespace vokabix::hook
