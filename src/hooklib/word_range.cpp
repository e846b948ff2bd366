#include "hooklib/word_range.h"

namespace vokabix::hook {

std::optional<std::u16string> NeighbourWord(WordRange& range, std::int32_t k) {
    const std::unique_ptr<WordRange> neighbour = range.Duplicate();
    if (!neighbour) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> moved = neighbour->MoveStart(k);
    if (!moved) {
        return std::nullopt;
    }
    if (*moved != k) {
        return std::u16string();
    }
    // Moving the start forward past the end collapses the range there, so one unit
    // forward from it is the wanted word; backwards the end still sits after the word
    // under the cursor and has to come back k units.
    if (!neighbour->MoveEnd(k < 0 ? k : 1)) {
        return std::nullopt;
    }
    return neighbour->Text();
}

}  // namespace vokabix::hook
