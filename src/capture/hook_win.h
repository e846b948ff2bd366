#pragma once

#include "platform/window.h"

namespace vokabix {

// The capture controller's window. It receives no reports yet: no hook library is loaded
// and no hooks are installed, so switching it on and off only records the state.
class CHook final : public CWindow {
public:
    bool Create() noexcept;
    void SwitchOn() noexcept { active_ = true; }
    void SwitchOff() noexcept { active_ = false; }
    bool IsActive() const noexcept { return active_; }

private:
    bool active_ = false;
};

}  // namespace vokabix
