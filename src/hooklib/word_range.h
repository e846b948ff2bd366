#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vokabix::hook {

// A range of text that moves by word units, as the rich edit text object model and
// the browser's text ranges do. A word unit is a word with the white space after it.
// Failures (an interface that says E_NOTIMPL, a lost object) come back as nullopt,
// false or nullptr.
class WordRange {
public:
    virtual ~WordRange() = default;
    virtual std::unique_ptr<WordRange> Duplicate() = 0;
    // The number of units the start or end actually moved.
    virtual std::optional<std::int32_t> MoveStart(std::int32_t units) = 0;
    virtual std::optional<std::int32_t> MoveEnd(std::int32_t units) = 0;
    virtual std::optional<std::u16string> Text() = 0;
};

// The word unit k places away from range (k not 0): -1 the one before, 2 the second
// after. Empty when the text ends first. nullopt when a call failed.
std::optional<std::u16string> NeighbourWord(WordRange& range, std::int32_t k);

}  // namespace vokabix::hook
