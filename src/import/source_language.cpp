/*
 * Maps language names and codes to a morphology by looking them up in a small table. The pair
 * search tries the letters on both sides of each dash with the same lookup, so a new table row
 * serves both functions. An empty string means that no language was recognised.
 */
#include "import/source_language.h"

#include <array>

#include "text/case_map.h"

namespace vokabix {
namespace {

struct LanguageName {
    std::u16string_view name;
    std::string_view morphology;
};

constexpr std::array kLanguages = {
    LanguageName{u"english", "English"}, LanguageName{u"eng", "English"},
    LanguageName{u"en", "English"},      LanguageName{u"russian", "Russian"},
    LanguageName{u"rus", "Russian"},     LanguageName{u"ru", "Russian"},
};

std::u16string Lowered(std::u16string_view text) {
    std::u16string lowered(text);
    for (char16_t& unit : lowered) {
        unit = LowerUnit(unit);
    }
    return lowered;
}

bool IsAsciiLetter(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
}

}  // namespace

std::string MorphologyForLanguage(std::u16string_view language) {
    // Drops a region part: "ru-RU" becomes "ru". Without a separator, end is npos and the whole
    // text is kept.
    const std::size_t end = language.find_first_of(u"-_");
    const std::u16string name = Lowered(language.substr(0, end));
    for (const LanguageName& known : kLanguages) {
        if (known.name == name) {
            return std::string(known.morphology);
        }
    }
    return {};
}

std::string MorphologyForLanguagePair(std::u16string_view text) {
    // In "freedict-eng-rus" the first dash fails because "freedict" is unknown; the second has
    // "eng" and "rus" beside it and gives "English".
    for (std::size_t dash = text.find(u'-'); dash != std::u16string_view::npos;
         dash = text.find(u'-', dash + 1)) {
        std::size_t start = dash;
        while (start > 0 && IsAsciiLetter(text[start - 1])) {
            --start;
        }
        std::size_t after = dash + 1;
        while (after < text.size() && IsAsciiLetter(text[after])) {
            ++after;
        }
        const std::string first = MorphologyForLanguage(text.substr(start, dash - start));
        // Both sides must be known, so that a hyphenated word such as "en-passant" does not count
        // as a pair.
        if (!first.empty() &&
            !MorphologyForLanguage(text.substr(dash + 1, after - dash - 1)).empty()) {
            return first;
        }
    }
    return {};
}

}  // namespace vokabix
