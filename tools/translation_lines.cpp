/*
 * Cuts a translation at its TABs into views, valid only while the caller keeps the text.
 */
#include "translation_lines.h"

namespace vokabix {

std::vector<std::u16string_view> TranslationLines(std::u16string_view translation) {
    std::vector<std::u16string_view> lines;
    if (translation.empty()) {
        return lines;
    }
    std::size_t start = 0;
    for (std::size_t tab = translation.find(u'\t'); tab != std::u16string_view::npos;
         tab = translation.find(u'\t', start)) {
        lines.push_back(translation.substr(start, tab - start));
        start = tab + 1;
    }
    // The rest after the last TAB counts even when empty: "a\t" gives "a" and "".
    lines.push_back(translation.substr(start));
    return lines;
}

}  // namespace vokabix
