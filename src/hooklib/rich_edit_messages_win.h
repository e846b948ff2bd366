#pragma once

#include <windows.h>

#include "hooklib/rich_edit_fallback.h"

namespace vokabix::hook {

// The rich edit messages that work inside the control's own thread, for the fallback
// answer.
class RichEditMessagesWin final : public RichEditMessages {
public:
    explicit RichEditMessagesWin(HWND richEdit) : window_(richEdit) {}

    std::optional<std::int32_t> CharFromPos(ScreenPoint client) override;
    std::optional<CharPlace> PlaceOfChar(std::int32_t index) override;
    std::int32_t TextLength() override;
    bool ReadText(std::int32_t begin, std::int32_t end, std::u16string& text) override;
    ScreenPoint ClientOrigin() override;

private:
    std::optional<POINT> PositionOf(std::int32_t index);
    std::int32_t DefaultLineHeight();

    HWND window_;
};

}  // namespace vokabix::hook
