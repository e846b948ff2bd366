#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vokabix {

// The names one listing of a folder gave, found by their spelling ignoring case in one
// step, so that loading n dictionaries with their companions costs n look-ups and not n
// passes over the listing.
class FolderFiles {
public:
    explicit FolderFiles(std::vector<std::filesystem::path> names);

    // The listed name equal to this one: the exact spelling, else the first listed that
    // equals it ignoring case; null when none does.
    const std::filesystem::path* Find(std::u16string_view name) const;
    const std::vector<std::filesystem::path>& Names() const { return names_; }

private:
    std::vector<std::filesystem::path> names_;
    std::vector<std::u16string> spellings_;
    // Lower-cased name to the listed names of that spelling, in listing order.
    std::unordered_map<std::u16string, std::vector<std::size_t>> byLowerCase_;
};

// The name with LowerUnit applied to every unit: the key of names equal ignoring case.
std::u16string LowerCaseKey(std::u16string_view name);

}  // namespace vokabix
