#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace vokabix {

// The four steps that take one word of a text from an inflected form towards its
// base; the rest of the text is left as it stands.
class SuffixStripper {
public:
    // The word is text[first..last], both inclusive, at least four characters long.
    SuffixStripper(std::u16string text, std::ptrdiff_t first, std::ptrdiff_t last)
        : text_(std::move(text)), first_(first), last_(last) {}

    void DropTrailingSpace();
    void StripSuffix();
    void DropFinalE();
    void RepairStem();

    const std::u16string& text() const { return text_; }

private:
    // The letter fromEnd places before the word's last one, or 0 outside the word.
    char16_t Letter(std::ptrdiff_t fromEnd) const;
    std::ptrdiff_t WordLength() const { return last_ - first_ + 1; }
    void DeleteLast(std::ptrdiff_t count);

    std::u16string text_;
    std::ptrdiff_t first_;
    std::ptrdiff_t last_;
    bool suffixRemoved_ = false;
    bool mayBeDoubled_ = false;
};

}  // namespace vokabix
