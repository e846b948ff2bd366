#pragma once

#include <windows.h>

namespace vokabix {

// Registers a class of default attributes (arrow cursor, no background, no icon) unless
// this module registered it already.
bool EnsureWindowClass(const wchar_t* className, WNDPROC procedure) noexcept;

}  // namespace vokabix
