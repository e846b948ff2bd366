#pragma once

#include <cstdint>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/lookup_result.h"
#include "presentation/translation_results.h"

namespace vokabix {

class SmallIconSource {
public:
    // The dictionary's 16 x 16 icon, or the set's default when it has none, as the number
    // the tip's icon element takes.
    virtual std::uint32_t SmallIconHandle(const Dictionary& dictionary) = 0;

protected:
    ~SmallIconSource() = default;
};

// The result list of the translation tip over the dictionary set; results refer to
// entries in place.
class DictionaryResults final : public TranslationResults {
public:
    DictionaryResults(const DictionarySet& set, SmallIconSource& icons);

    void LookupAll(const CandidateList& candidates) override;
    std::size_t Count() const override { return results_.size(); }
    std::optional<DisplayedResult> Display(std::size_t index,
                                           std::u16string_view linePrefix) const override;

private:
    const DictionarySet& set_;
    SmallIconSource& icons_;
    std::vector<LookupResult> results_;
};

}  // namespace vokabix
