#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace vokabix {

// Bytes as the tests write them, one number each.
inline std::vector<std::byte> Raw(std::initializer_list<unsigned> values) {
    std::vector<std::byte> bytes;
    for (const unsigned value : values) {
        bytes.push_back(static_cast<std::byte>(value));
    }
    return bytes;
}

}  // namespace vokabix
