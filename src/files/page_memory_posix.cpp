#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

#include "files/page_memory.h"

namespace vokabix {

PageMemory::PageMemory(std::size_t bytes) {
    if (bytes == 0) {
        return;
    }
    const bool large = bytes >= kLargePageBytes;
    // A large block is cut out of a mapping one large page longer, so that it can start
    // on a boundary; the two ends are given back.
    const std::size_t mapped = large ? bytes + kLargePageBytes : bytes;
    void* address =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto* start = static_cast<std::byte*>(address);
    if (large) {
        const auto at = reinterpret_cast<std::uintptr_t>(start);
        const std::size_t lead = (kLargePageBytes - at % kLargePageBytes) % kLargePageBytes;
        const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t kept = (bytes + page - 1) / page * page;
        if (lead > 0) {
            ::munmap(start, lead);
        }
        ::munmap(start + lead + kept, mapped - lead - kept);
        start += lead;
        // Only advice: without large pages the block still works, a page at a time.
        ::madvise(start, kept, MADV_HUGEPAGE);
    }
    data_ = start;
    size_ = bytes;
}

void PageMemory::Release() noexcept {
    if (data_ != nullptr) {
        ::munmap(data_, size_);
        data_ = nullptr;
        size_ = 0;
    }
}

}  // namespace vokabix
