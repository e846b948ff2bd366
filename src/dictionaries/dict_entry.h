#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vokabix {

class Dictionary;

// Headword and translation as byte slices in the dictionary's own encodings: slices of
// the mapped file as read, or blocks the dictionary keeps for text made in the program.
// Slices are 32-bit sized, as mapped files are below 4 GiB, so an entry takes 24 bytes.
struct DictEntry {
public:
    DictEntry(std::string_view headword, std::string_view translation)
        : headword_(headword.data()),
          translation_(translation.data()),
          headwordSize_(static_cast<std::uint32_t>(headword.size())),
          translationSize_(static_cast<std::uint32_t>(translation.size())) {}

    std::string_view Headword() const { return {headword_, headwordSize_}; }
    std::string_view Translation() const { return {translation_, translationSize_}; }

private:
    friend class Dictionary;

    // The translation is not part of the index key, so it may change inside the index.
    void ReplaceTranslation(std::string_view translation) const {
        translation_ = translation.data();
        translationSize_ = static_cast<std::uint32_t>(translation.size());
    }

    // Moves slices that lie in [oldBase, oldBase + size) to the same offsets from newBase,
    // where a copy of those bytes lies; the key stays the same bytes.
    void Rebase(const char* oldBase, std::size_t size, const char* newBase) const {
        const auto moved = [&](const char* data) {
            return data >= oldBase && data < oldBase + size ? newBase + (data - oldBase) : data;
        };
        headword_ = moved(headword_);
        translation_ = moved(translation_);
    }

    mutable const char* headword_;
    mutable const char* translation_;
    std::uint32_t headwordSize_;
    mutable std::uint32_t translationSize_;
};

inline constexpr std::uint64_t kMaxSliceSize = UINT32_MAX;

}  // namespace vokabix
