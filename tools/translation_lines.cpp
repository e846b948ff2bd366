#include "translation_lines.h"

namespace vokabix {

std::vector<std::u16string_view> TranslationLines(std::u16string_view translation) {
    std::vector<std::u16string_view> lines;
    ForEachTranslationLine(translation, [&](std::u16string_view line) { lines.push_back(line); });
    return lines;
}

}  // namespace vokabix
