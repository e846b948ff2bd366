#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vokabix {

// The lower-cased beginnings of the headwords up to each ё they hold, as bits of a hashed
// set: a beginning it does not hold begins no headword, so most ё spellings tried in place
// of е are ruled out without a search of the index. It may hold a beginning no headword
// has (a hash collision, a removed headword), never miss one.
class YoPrefixFilter {
public:
    void Clear() { bits_.clear(); }
    // headword: lower-cased program text.
    void Add(std::u16string_view headword);
    bool Empty() const { return bits_.empty(); }
    // prefix: lower-cased, ending in ё.
    bool MayHold(std::u16string_view prefix) const;
    // The bits as words, to be kept in a file and given back; false leaves the filter
    // empty when the words are not as many as a filter holds.
    const std::vector<std::uint64_t>& Words() const { return bits_; }
    bool AssignWords(std::vector<std::uint64_t> words);

private:
    std::vector<std::uint64_t> bits_;
};

}  // namespace vokabix
