/*
 * Cuts UTF-16 text into word units by sorting each unit into one of four classes and extending
 * runs of the same class. The resulting units cover the text without gaps or overlaps, and each
 * position in a unit gives the same bounds. Ranges that step from one unit's end to the next
 * unit's beginning depend on this.
 */
#include "hooklib/word_units.h"

#include "text/char_class.h"

namespace vokabix::hook {

namespace {

enum class UnitClass { Word, Mark, Space, Break };

UnitClass ClassOf(char16_t unit) {
    switch (unit) {
        case u' ':
        case u'\t':
        case u'\u00A0':
            return UnitClass::Space;
        case u'\r':
        case u'\n':
        case u'\v':
        case u'\f':
            return UnitClass::Break;
        // Keeps "don't" in one piece instead of three.
        case u'\'':
            return UnitClass::Word;
        default:
            return IsLetterOrDigit(unit) ? UnitClass::Word : UnitClass::Mark;
    }
}

std::int32_t RunBegin(std::u16string_view text, std::int32_t pos, UnitClass kind) {
    while (pos > 0 && ClassOf(text[pos - 1]) == kind) {
        --pos;
    }
    return pos;
}

// Returns pos unchanged when the run is empty or pos is the end of the text; WordUnitAt relies on
// this for words with no space after them.
std::int32_t RunEnd(std::u16string_view text, std::int32_t pos, UnitClass kind) {
    const auto size = static_cast<std::int32_t>(text.size());
    while (pos < size && ClassOf(text[pos]) == kind) {
        ++pos;
    }
    return pos;
}

}  // namespace

// In "Hi, you", position 0 gives 0 to 2, as no space follows the word. Positions 2 and 3 both give
// 2 to 4, the comma with its space.
UnitBounds WordUnitAt(std::u16string_view text, std::int32_t pos) {
    const UnitClass kind = ClassOf(text[pos]);
    if (kind == UnitClass::Break) {
        return {pos, pos + 1};
    }
    if (kind == UnitClass::Space) {
        const std::int32_t spaceBegin = RunBegin(text, pos, UnitClass::Space);
        const std::int32_t end = RunEnd(text, pos, UnitClass::Space);
        // Testing for 0 first keeps the index spaceBegin - 1 inside the text. Past this test the
        // character before the spaces is a word character or a mark, and the spaces belong to its
        // run.
        if (spaceBegin == 0 || ClassOf(text[spaceBegin - 1]) == UnitClass::Break) {
            return {spaceBegin, end};
        }
        const UnitClass before = ClassOf(text[spaceBegin - 1]);
        return {RunBegin(text, spaceBegin - 1, before), end};
    }
    const std::int32_t runEnd = RunEnd(text, pos, kind);
    return {RunBegin(text, pos, kind), RunEnd(text, runEnd, UnitClass::Space)};
}

}  // namespace vokabix::hook
