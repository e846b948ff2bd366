#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vokabix {

class MorphologyCatalog;
class MorphologyRules;

struct DictionaryConfig {
    std::u16string title;
    std::u16string source;
    std::u16string description;
    std::int32_t headwordCodePage = 0;
    std::int32_t translationCodePage = 0;
    const MorphologyRules* morphology = nullptr;
};

// Configuration files of this size or more count as having no lines.
inline constexpr std::size_t kMaxConfigBytes = 65536;

// Reads the lines of a .cfg file (thread code page text) over the defaults. Rule sets are
// named through the catalog; without one no dictionary gets a morphology.
DictionaryConfig ReadDictionaryConfig(std::string_view contents, const MorphologyCatalog* catalog);

}  // namespace vokabix
