#include <windows.h>

#include <new>

#include "files/page_memory.h"

namespace vokabix {

// Large pages on Windows need a privilege ordinary users lack; the block is committed as
// ordinary pages, which the system zeroes and maps on first touch.
PageMemory::PageMemory(std::size_t bytes) {
    if (bytes == 0) {
        return;
    }
    void* address = ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (address == nullptr) {
        throw std::bad_alloc();
    }
    data_ = static_cast<std::byte*>(address);
    size_ = bytes;
}

void PageMemory::Release() noexcept {
    if (data_ != nullptr) {
        ::VirtualFree(data_, 0, MEM_RELEASE);
        data_ = nullptr;
        size_ = 0;
    }
}

}  // namespace vokabix
