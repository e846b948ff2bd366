#pragma once

#include <string_view>
#include <vector>

namespace vokabix {

// The lines of a translation: the pieces between TABs, empty ones included; none for
// an empty translation. Each is handed to the function in order.
template <class Function>
void ForEachTranslationLine(std::u16string_view translation, Function&& function) {
    if (translation.empty()) {
        return;
    }
    std::size_t start = 0;
    for (std::size_t tab = translation.find(u'\t'); tab != std::u16string_view::npos;
         tab = translation.find(u'\t', start)) {
        function(translation.substr(start, tab - start));
        start = tab + 1;
    }
    function(translation.substr(start));
}

// The same lines in a list.
std::vector<std::u16string_view> TranslationLines(std::u16string_view translation);

}  // namespace vokabix
