/*
 * A Bloom filter with one hash, grown unit by unit: Add passes through the hash of every beginning
 * in one walk, and MayHold repeats the same steps to reach the same bit.
 */
#include "dictionaries/yo_prefix_filter.h"

#include <utility>

namespace vokabix {
namespace {

// 2^18 bits, 32 KB: a few per cent of false hits at 15,000 beginnings.
constexpr unsigned kBitsLog2 = 18;
constexpr std::size_t kWords = (std::size_t{1} << kBitsLog2) / 64;

// The top 18 bits, so below 2^18: bit 200 is bit 8 of word 3.
std::uint32_t BitOf(std::uint64_t hash) {
    return static_cast<std::uint32_t>(hash >> (64 - kBitsLog2));
}

// FNV-1a over the units, taken as the prefix grows.
constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

// Words kept in a file depend on this and on BitOf; a change to either makes them miss.
std::uint64_t Step(std::uint64_t hash, char16_t unit) {
    return (hash ^ unit) * kPrime;
}

}  // namespace

void YoPrefixFilter::Add(std::u16string_view headword) {
    std::uint64_t hash = kOffsetBasis;
    for (const char16_t unit : headword) {
        hash = Step(hash, unit);
        if (unit == u'ё') {
            if (bits_.empty()) {
                bits_.assign(kWords, 0);
            }
            // The hash already covers the ё: полёт sets one bit, for полё.
            const std::uint32_t bit = BitOf(hash);
            bits_[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
}

bool YoPrefixFilter::MayHold(std::u16string_view prefix) const {
    if (bits_.empty()) {
        return false;
    }
    std::uint64_t hash = kOffsetBasis;
    for (const char16_t unit : prefix) {
        hash = Step(hash, unit);
    }
    const std::uint32_t bit = BitOf(hash);
    return (bits_[bit / 64] >> (bit % 64)) & 1;
}

bool YoPrefixFilter::AssignWords(std::vector<std::uint64_t> words) {
    bits_.clear();
    // An empty list is valid: a filter that holds nothing.
    if (!words.empty() && words.size() != kWords) {
        return false;
    }
    bits_ = std::move(words);
    return true;
}

}  // namespace vokabix
