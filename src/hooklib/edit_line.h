#pragma once

#include <cstdint>
#include <optional>

#include "hooklib/hook_protocol.h"

// Finding the line under a point of a standard edit control and the line's box, the same
// whether the control's own thread asks (the hook library) or another process does.
namespace vokabix::hook {

// The edit control's messages either side uses; client coordinates throughout.
class EditLineMessages {
public:
    // ES_PASSWORD: such a control is never read.
    virtual bool IsPassword() noexcept = 0;
    // EM_CHARFROMPOS: character index in the low 16 bits, line in the high 16 bits.
    virtual std::uint32_t CharFromPos(ScreenPoint client) noexcept = 0;
    virtual std::int32_t LineIndex(std::int32_t line) noexcept = 0;
    virtual std::int32_t LineLength(std::int32_t index) noexcept = 0;
    // EM_POSFROMCHAR: the character's top left corner; none for an index the control does
    // not show.
    virtual std::optional<ScreenPoint> PosFromChar(std::int32_t index) noexcept = 0;
    // The client area's width and height.
    virtual ScreenPoint ClientSize() noexcept = 0;

protected:
    ~EditLineMessages() = default;
};

struct EditLinePlace {
    std::int32_t line = 0;
    std::int32_t lineStart = 0;
    // The character under the point, counted from the start of the text.
    std::int32_t index = 0;
    std::int32_t length = 0;
};

// The non-empty line under the point and the point's place in it; none left of the text,
// above it, on an empty line or in a password field. Three messages.
std::optional<EditLinePlace> LocateEditLine(EditLineMessages& edit, ScreenPoint client) noexcept;

// From the line's first character down to the next line's (nextStart, when it is known
// to follow), or as tall as the line above for the last line; a control of one line gives
// its client area's height. Across the client area, and cut to it.
std::optional<ClientBox> EditLineBox(EditLineMessages& edit, const EditLinePlace& place,
                                     std::int32_t nextStart) noexcept;

}  // namespace vokabix::hook
