#pragma once

#include <windows.h>

#include <cstdint>

namespace vokabix {

// The portable logic and the hook protocol keep a window as a 64-bit value, which neither
// owns it nor needs <windows.h>; these turn the one into the other.
inline HWND AsWindow(std::uint64_t value) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));
}

inline std::uint64_t AsValue(HWND window) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window));
}

}  // namespace vokabix
