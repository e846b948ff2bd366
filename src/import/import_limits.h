#pragma once

#include <cstdint>
#include <string>

namespace vokabix {

// How much text an import may inflate a source to, and how large a dictionary it may
// make. The largest real dictionaries hold a few hundred megabytes; a source beyond this
// is hostile or broken, and taking it in would exhaust memory before the write.
inline constexpr std::uint64_t kDefaultTextLimit = std::uint64_t{2} << 30;

// "2048 MB", "64 KB": the limit as the user reads it in an error.
std::string LimitText(std::uint64_t bytes);

}  // namespace vokabix
