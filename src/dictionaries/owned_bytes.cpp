/*
 * Keeps strings alive under the address of their first byte, so that a view's data pointer is
 * enough to release one.
 */
#include "dictionaries/owned_bytes.h"

namespace vokabix {

std::string_view OwnedBytes::Keep(std::string bytes) {
    if (bytes.empty()) {
        return {};
    }
    auto block = std::make_unique<std::string>(std::move(bytes));
    const std::string_view view = *block;
    blocks_.emplace(view.data(), std::move(block));
    return view;
}

void OwnedBytes::Release(const char* data) {
    if (data != nullptr) {
        blocks_.erase(data);
    }
}

}  // namespace vokabix
