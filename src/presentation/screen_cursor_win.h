#pragma once

#include "presentation/presentation_ports.h"

namespace vokabix {

// The mouse cursor where the system has it now.
class ScreenCursor final : public CursorSource {
public:
    TipPoint CursorPosition() override;
};

}  // namespace vokabix
