#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// A synthetic Windows-1251 dictionary: English-like headwords of realistic lengths
// (some capitalised, some two-word phrases) and Cyrillic translations of one to four
// TAB-separated lines.
struct GeneratedDictionary {
    std::string sortedFile;
    std::string shuffledFile;
    std::vector<std::u16string> presentWords;
    std::vector<std::u16string> absentWords;
};

GeneratedDictionary GenerateDictionary(std::size_t entries, std::size_t sampleWords);

// The same entries as UTF-16 with the byte-order mark, as an import writes them.
std::string Utf16File(std::string_view file1251);

}  // namespace vokabix
