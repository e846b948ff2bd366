#include "settings/stored_value.h"

#include <algorithm>

namespace vokabix {

std::optional<std::size_t> TryCopyValue(const StoredValues& values, const std::u16string& name,
                                        std::span<std::byte> buffer) {
    const auto found = values.find(name);
    if (found == values.end() || found->second.bytes.size() > buffer.size()) {
        return std::nullopt;
    }
    std::ranges::copy(found->second.bytes, buffer.begin());
    return found->second.bytes.size();
}

}  // namespace vokabix
