#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dictionaries/dictionary_index.h"

namespace vokabix {

// Fills an empty index from entries in file order, keeping the first of equal headwords.
// While the entries come sorted each is appended; once one is out of order everything is
// collected, sorted once and appended, which is far faster than a million inserts.
class IndexBuilder {
public:
    explicit IndexBuilder(DictionaryIndex& index);
    IndexBuilder(const IndexBuilder&) = delete;
    IndexBuilder& operator=(const IndexBuilder&) = delete;

    void Add(std::string_view headword, std::string_view translation);
    void Finish();

private:
    struct Pending {
        std::uint64_t prefix;
        const char* headword;
        const char* translation;
        std::uint32_t headwordSize;
        std::uint32_t translationSize;
        std::size_t sequence;
    };

    void Collect(std::string_view headword, std::string_view translation);
    void CollectIndexed();

    DictionaryIndex& index_;
    std::vector<Pending> pending_;
    bool sorted_ = true;
};

}  // namespace vokabix
