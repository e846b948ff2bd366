#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vokabix {

class Dictionary;
class DictionaryIndex;

inline constexpr std::uint64_t kMaxSliceSize = UINT32_MAX;

// The "=" between headword and translation on a line, in the line's encoding.
inline constexpr std::string_view LineSeparator(bool utf16) {
    return utf16 ? std::string_view("=\0", 2) : std::string_view("=");
}
// A headword's size has 31 bits, the last one tells the separator's width.
inline constexpr std::uint64_t kMaxHeadwordSize = INT32_MAX;

// Headword and translation as byte slices of one line in the dictionary's own encodings,
// the translation one separator unit after the headword: a line of the mapped file as
// read, or one the index keeps for text made in the program. One pointer and two 32-bit
// sizes (mapped files are below 4 GiB), so that an entry takes 16 bytes.
struct DictEntry {
public:
    // The translation follows the headword and a separator of one or two bytes, as on a
    // line of a .dic file; an empty one may lie anywhere.
    DictEntry(std::string_view headword, std::string_view translation)
        : headword_(headword.data()),
          headwordSize_(static_cast<std::uint32_t>(headword.size())),
          wideSeparator_(reinterpret_cast<std::uintptr_t>(translation.data()) ==
                         reinterpret_cast<std::uintptr_t>(headword.data()) + headword.size() + 2),
          translationSize_(static_cast<std::uint32_t>(translation.size())) {}

    std::string_view Headword() const { return {headword_, headwordSize_}; }
    std::string_view Translation() const {
        return {headword_ + headwordSize_ + 1 + wideSeparator_, translationSize_};
    }

private:
    friend class Dictionary;
    friend class DictionaryIndex;

    // The translation is not part of the index key, so the line may change inside the
    // index; the headword stays the same bytes.
    void MoveTo(const DictEntry& line) const {
        headword_ = line.headword_;
        translationSize_ = line.translationSize_;
    }

    // Moves a line that lies in [oldBase, oldBase + size) to the same offset from newBase,
    // where a copy of those bytes lies.
    void Rebase(const char* oldBase, std::size_t size, const char* newBase) const {
        if (headword_ >= oldBase && headword_ < oldBase + size) {
            headword_ = newBase + (headword_ - oldBase);
        }
    }

    mutable const char* headword_;
    std::uint32_t headwordSize_ : 31;
    std::uint32_t wideSeparator_ : 1;
    mutable std::uint32_t translationSize_;
};

static_assert(sizeof(DictEntry) == 16);

}  // namespace vokabix
