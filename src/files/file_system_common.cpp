/*
 * Tests whether a file name ends in a suffix, or in any of several, with ASCII letters compared
 * regardless of case. The overloads for UTF-16 and byte names share one template, so both follow
 * the same rule.
 */
#include "files/file_system_common.h"

#include <algorithm>
#include <type_traits>

namespace vokabix {
namespace {

template <class Char>
bool EndsWithIgnoringCase(std::basic_string_view<Char> name, std::u16string_view suffix) {
    if (name.size() < suffix.size()) {
        return false;
    }
    // Folds A to Z alone, V (86) to v (118); every other unit must match exactly.
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const auto tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        // Widening through the unsigned type keeps a byte such as 0xE9 at 0x00E9; a signed char
        // would become 0xFFE9.
        const auto unit = static_cast<std::make_unsigned_t<Char>>(tail[i]);
        if (lower(static_cast<char16_t>(unit)) != lower(suffix[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool EndsWithIgnoringAsciiCase(std::u16string_view name, std::u16string_view suffix) {
    return EndsWithIgnoringCase(name, suffix);
}

bool EndsWithIgnoringAsciiCase(std::string_view name, std::u16string_view suffix) {
    return EndsWithIgnoringCase(name, suffix);
}

bool EndsWithAnyIgnoringAsciiCase(std::u16string_view name,
                                  std::initializer_list<std::u16string_view> suffixes) {
    return std::ranges::any_of(suffixes, [name](std::u16string_view suffix) {
        return EndsWithIgnoringCase(name, suffix);
    });
}

bool EndsWithAnyIgnoringAsciiCase(std::string_view name,
                                  std::initializer_list<std::u16string_view> suffixes) {
    return std::ranges::any_of(suffixes, [name](std::u16string_view suffix) {
        return EndsWithIgnoringCase(name, suffix);
    });
}

}  // namespace vokabix
