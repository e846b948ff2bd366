#pragma once

#include <string>
#include <string_view>

#include "morphology/headword_finder.h"

namespace vokabix {

class Dictionary;
class FindObserver;

// The Find of one lookup of one dictionary, remembering the last form and its answer: the
// rules try forms their steps left unchanged, and the first of them is the lower-cased
// form the lookup has just searched. A repeat is told to the observer and not searched.
// Lives only as long as the lookup, during which the dictionary does not change.
class FindMemo final : public HeadwordFinder {
public:
    FindMemo(const Dictionary& dictionary, FindObserver* observer)
        : dictionary_(dictionary), observer_(observer) {}

    const DictEntry* Find(std::u16string_view text) const override;

private:
    const Dictionary& dictionary_;
    FindObserver* observer_;
    mutable std::u16string form_;
    mutable const DictEntry* entry_ = nullptr;
    mutable bool holds_ = false;
};

}  // namespace vokabix
