#include "dictionaries/key_sort.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "files/page_memory.h"

namespace vokabix {
namespace {

constexpr int kTopBits = 16;
constexpr std::size_t kTopBuckets = std::size_t{1} << kTopBits;
// Below this a bucket is ordered by insertion; above, by a pass per byte.
constexpr std::size_t kInsertionLimit = 48;
constexpr int kLowBytes = (64 - kTopBits) / 8;
constexpr std::size_t kSplitFrom = std::size_t{1} << 14;

template <class Less>
void InsertionSort(KeyedEntry* first, KeyedEntry* last, Less less) {
    for (KeyedEntry* next = first + 1; next < last; ++next) {
        const KeyedEntry item = *next;
        KeyedEntry* place = next;
        for (; place > first && less(item, place[-1]); --place) {
            *place = place[-1];
        }
        *place = item;
    }
}

// Stable by the prefix's low bytes, least significant first, between the bucket and its
// twin in the other array; the result ends in sorted. Bytes all items share cost nothing.
void SortLowBytes(KeyedEntry* items, KeyedEntry* twin, std::size_t count, KeyedEntry* sorted) {
    std::array<std::array<std::size_t, 256>, kLowBytes> counts{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t prefix = items[i].prefix;
        for (int digit = 0; digit < kLowBytes; ++digit) {
            ++counts[digit][(prefix >> (8 * digit)) & 0xFF];
        }
    }
    KeyedEntry* from = items;
    KeyedEntry* to = twin;
    for (int digit = 0; digit < kLowBytes; ++digit) {
        std::array<std::size_t, 256>& next = counts[digit];
        const std::uint64_t shared = (from[0].prefix >> (8 * digit)) & 0xFF;
        if (next[shared] == count) {
            continue;
        }
        std::size_t start = 0;
        for (std::size_t& slot : next) {
            start += std::exchange(slot, start);
        }
        for (std::size_t i = 0; i < count; ++i) {
            to[next[(from[i].prefix >> (8 * digit)) & 0xFF]++] = from[i];
        }
        std::swap(from, to);
    }
    if (from != sorted) {
        std::copy(from, from + count, sorted);
    }
}

// The whole order, prefix then headword, with where each entry came as the last key, so
// that equal headwords stay in order; std::sort, as std::stable_sort's buffer comes from
// the nothrow operator new.
void SortNumbered(std::span<KeyedEntry> entries, const KeyOrder& order) {
    struct Numbered {
        KeyedEntry item;
        std::size_t place;
    };
    std::vector<Numbered> numbered;
    numbered.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        numbered.push_back({entries[i], i});
    }
    std::sort(numbered.begin(), numbered.end(), [&order](const Numbered& a, const Numbered& b) {
        if (a.item.prefix != b.item.prefix) {
            return a.item.prefix < b.item.prefix;
        }
        const int compared = order.Compare(a.item.entry->Headword(), b.item.entry->Headword());
        return compared != 0 ? compared < 0 : a.place < b.place;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = numbered[i].item;
    }
}

}  // namespace

void SortByKey(std::span<KeyedEntry> entries, const KeyOrder& order, PageMemory room) {
    const std::size_t count = entries.size();
    // A small dictionary is sorted whole: the split's passes over its 65,536 parts would
    // cost more than the sort.
    if (count < kSplitFrom) {
        SortNumbered(entries, order);
        return;
    }
    // Split by the prefix's top two bytes (the first letter or two) into a second array;
    // each part is then ordered there on its own, in cache.
    std::vector<std::size_t> starts(kTopBuckets + 1);
    for (const KeyedEntry& item : entries) {
        ++starts[(item.prefix >> (64 - kTopBits)) + 1];
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    // Large pages where the system gives them: the array is as big as the index's slots.
    const std::size_t splitBytes = count * sizeof(KeyedEntry);
    const PageMemory splitMemory =
        room.size() >= splitBytes ? std::move(room) : PageMemory(splitBytes);
    auto* const split = reinterpret_cast<KeyedEntry*>(splitMemory.data());
    {
        std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
        for (const KeyedEntry& item : entries) {
            split[next[item.prefix >> (64 - kTopBits)]++] = item;
        }
    }
    const auto byPrefix = [](const KeyedEntry& a, const KeyedEntry& b) {
        return a.prefix < b.prefix;
    };
    for (std::size_t bucket = 0; bucket < kTopBuckets; ++bucket) {
        const std::size_t first = starts[bucket];
        const std::size_t size = starts[bucket + 1] - first;
        if (size > kInsertionLimit) {
            SortLowBytes(&split[first], &entries[first], size, &entries[first]);
        } else if (size > 0) {
            InsertionSort(&split[first], &split[first] + size, byPrefix);
            std::copy(&split[first], &split[first] + size, &entries[first]);
        }
    }
    // Equal prefixes: the headwords decide, and equal ones stay as they came.
    const auto byHeadword = [&order](const KeyedEntry& a, const KeyedEntry& b) {
        return order.Compare(a.entry->Headword(), b.entry->Headword()) < 0;
    };
    for (auto run = entries.begin(); run != entries.end();) {
        auto runEnd = run + 1;
        while (runEnd != entries.end() && runEnd->prefix == run->prefix) {
            ++runEnd;
        }
        if (runEnd - run <= static_cast<std::ptrdiff_t>(kInsertionLimit)) {
            InsertionSort(&*run, &*run + (runEnd - run), byHeadword);
        } else {
            SortNumbered(std::span(run, runEnd), order);
        }
        run = runEnd;
    }
}

}  // namespace vokabix
