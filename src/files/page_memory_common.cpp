/*
 * Moves PageMemory blocks between owners and prepares them on a worker thread. MadeAhead allocates
 * and touches a block there, and TakeIfMade collects it without waiting.
 */
#include <chrono>
#include <system_error>
#include <utility>

#include "files/page_memory.h"

namespace vokabix {

PageMemory::PageMemory(PageMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

// The self check matters: Release would otherwise free the very block being moved.
PageMemory& PageMemory::operator=(PageMemory&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

// Only a failed thread start is caught here; std::bad_alloc from the worker is kept in the future
// and thrown by get() in TakeIfMade.
std::future<PageMemory> PageMemory::MadeAhead(std::size_t bytes) {
    try {
        return std::async(std::launch::async, [bytes] {
            PageMemory block(bytes);
            block.Touch();
            return block;
        });
    } catch (const std::system_error&) {
        return {};
    }
}

PageMemory PageMemory::TakeIfMade(std::future<PageMemory>& ahead) {
    if (ahead.valid() && ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        return ahead.get();
    }
    return {};
}

// Zeroes one byte per step, so call it before data is stored.
void PageMemory::Touch() {
    // The smallest page of any system we build for; a large page is touched more than once.
    constexpr std::size_t kSmallPageBytes = 4096;
    for (std::size_t offset = 0; offset < size_; offset += kSmallPageBytes) {
        data_[offset] = std::byte{0};
    }
}

PageMemory::~PageMemory() {
    Release();
}

}  // namespace vokabix
