#pragma once

#include <windows.h>

#include "platform/user_handles_win.h"

namespace vokabix {

// A resource icon of the program at the given size.
inline UniqueIcon LoadProgramIcon(int id, int size) noexcept {
    return UniqueIcon(static_cast<HICON>(::LoadImageW(
        ::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
}

}  // namespace vokabix
