#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vokabix {

// The blocks behind lines made in the program; slices that are not here borrow from the
// mapped file and are never released.
class OwnedBytes {
public:
    // A view of the kept bytes that stays valid until released; empty bytes keep nothing.
    std::string_view Keep(std::string bytes);
    void Release(const char* data);
    void Clear() { blocks_.clear(); }

private:
    // Each string on the heap of its own, so that its bytes never move.
    std::unordered_map<const char*, std::unique_ptr<std::string>> blocks_;
};

}  // namespace vokabix
