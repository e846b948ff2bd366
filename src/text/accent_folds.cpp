/*
 * Strips diacritics from UTF-16 text through a table of letter and base pairs, and tells
 * beforehand whether stripping would change anything.
 */
#include "text/accent_folds.h"

#include <algorithm>
#include <iterator>

namespace vokabix {
namespace {

struct AccentFold {
    char16_t letter;
    char16_t base;
};

constexpr AccentFold kFolds[] = {
#include "text/accent_fold_table.inc"
};

constexpr char16_t kCombiningBreve = 0x0306;
constexpr char16_t kCombiningDiaeresis = 0x0308;

bool IsCombiningMark(char16_t unit) {
    return unit >= 0x0300 && unit <= 0x036F;
}

char16_t Folded(char16_t unit) {
    // Binary search, so the included table must stay sorted by letter; an unsorted row could be
    // missed.
    const auto* fold =
        std::lower_bound(std::begin(kFolds), std::end(kFolds), unit,
                         [](const AccentFold& f, char16_t u) { return f.letter < u; });
    return fold != std::end(kFolds) && fold->letter == unit ? fold->base : unit;
}

// й and ё written as a letter and a combining mark.
char16_t Composed(char16_t letter, char16_t mark) {
    if (mark == kCombiningBreve && (letter == u'и' || letter == u'И')) {
        return letter == u'и' ? u'й' : u'Й';
    }
    if (mark == kCombiningDiaeresis && (letter == u'е' || letter == u'Е')) {
        return letter == u'е' ? u'ё' : u'Ё';
    }
    return 0;
}

}  // namespace

bool HasAccents(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t unit) {
        // Units below 0xC0, plain ASCII among them, skip the table search.
        return IsCombiningMark(unit) || (unit >= 0xC0 && Folded(unit) != unit);
    });
}

std::u16string WithoutAccents(std::u16string_view text) {
    std::u16string plain;
    plain.reserve(text.size());
    for (const char16_t unit : text) {
        if (!IsCombiningMark(unit)) {
            plain += Folded(unit);
        } else if (!plain.empty()) {
            // The mark is tested against the last unit kept: "и" then U+0306 turns the stored "и"
            // into "й". Other marks are dropped, so "е", U+0301, U+0308 still gives "ё". A mark
            // with nothing kept before it is dropped too.
            if (const char16_t letter = Composed(plain.back(), unit)) {
                plain.back() = letter;
            }
        }
    }
    return plain;
}

}  // namespace vokabix
