#pragma once

#include <string_view>

namespace vokabix {

struct DictEntry;

// The one thing morphology needs of a dictionary: an exact headword search.
class HeadwordFinder {
public:
    // The entry whose headword is exactly this text, or none.
    virtual const DictEntry* Find(std::u16string_view text) const = 0;

protected:
    ~HeadwordFinder() = default;
};

}  // namespace vokabix
