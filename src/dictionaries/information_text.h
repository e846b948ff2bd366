#pragma once

#include <cstdint>
#include <string>

namespace vokabix {

class Dictionary;

// Tooltip markup about a dictionary: its title, entry count, source and description.
// Source and description go in verbatim, so markup in them takes effect.
std::u16string InformationText(const Dictionary& dictionary);

// 1 234 567: a space before each group of three digits from the right.
std::u16string GroupedCount(std::uint64_t count);
// The word for entries in the form that agrees with the count, with its leading space.
std::u16string EntriesWord(std::uint64_t count);

}  // namespace vokabix
