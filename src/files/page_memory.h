#pragma once

#include <cstddef>
#include <future>

namespace vokabix {

// Zeroed memory straight from the system, for large data that lives as long as its owner.
// Where the system hands out large pages on request (Linux's transparent huge pages), a
// block of kLargePageBytes or more starts on such a boundary and is asked for in them: a
// million index entries then take a few dozen page faults instead of ten thousand, which on
// a virtual machine cost more than building the index.
class PageMemory {
public:
    static constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

    PageMemory() = default;
    // Throws std::bad_alloc when the system has no room.
    explicit PageMemory(std::size_t bytes);
    PageMemory(PageMemory&& other) noexcept;
    PageMemory& operator=(PageMemory&& other) noexcept;
    ~PageMemory();

    // A block made on another thread with every page written once, so that the system
    // has zeroed and mapped them while the caller went on; no future when no thread could
    // start, and the caller makes its own.
    static std::future<PageMemory> MadeAhead(std::size_t bytes);
    // The block made ahead when it is done; else none, and the caller makes its own rather
    // than wait for a thread a busy machine has not run yet.
    static PageMemory TakeIfMade(std::future<PageMemory>& ahead);
    // Writes every page once, so that the system maps them now rather than on each first
    // write later.
    void Touch();

    std::byte* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    void Release() noexcept;

    std::byte* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace vokabix
