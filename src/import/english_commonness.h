#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vokabix {

// How common an English word is: the number of times WordNet's tagged texts use any sense
// of it, from its cntlist.rev ("sense_key sense_number tag_count" lines, the lemma before
// the key's "%", words of a phrase joined by "_"). Unknown words count 0.
class EnglishCommonness {
public:
    EnglishCommonness() = default;
    static EnglishCommonness FromSenseCounts(std::string_view cntlist);

    // Letter case does not count.
    std::uint32_t Of(std::u16string_view word) const;
    bool Empty() const { return counts_.empty(); }

private:
    std::unordered_map<std::u16string, std::uint32_t> counts_;
};

}  // namespace vokabix
