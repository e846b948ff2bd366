#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// Registry values as bytes: DWORDs little-endian, strings as UTF-16LE code units.
std::vector<std::byte> DwordBytes(std::uint32_t value);
// Without the terminating NUL.
std::vector<std::byte> StringBytes(std::u16string_view text);

// Fewer than four bytes are zero-extended.
std::uint32_t DwordFromBytes(std::span<const std::byte> bytes);
// Up to the first NUL unit; an odd last byte is ignored.
std::u16string StringFromBytes(std::span<const std::byte> bytes);

}  // namespace vokabix
