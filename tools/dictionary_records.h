#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vokabix {

// What "vokabix-dict list" tells of one dictionary.
struct DictionaryRecord {
    std::u16string name;
    std::u16string title;
    std::uint64_t entries = 0;
    int headwordCodePage = 0;
    int translationCodePage = 0;
    std::optional<std::u16string> morphology;
    std::u16string info;
};

// One JSON object each, without the line end.
std::string DictionaryRecordJson(const DictionaryRecord& record);
std::string EntryRecordJson(std::u16string_view headword, std::u16string_view translation);

}  // namespace vokabix
