#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace vokabix {

// The captured text as extraction reads it: every position outside [0, length),
// the terminating NUL's included, holds the character 0, which belongs to no class.
class Fragment {
public:
    explicit Fragment(std::u16string_view text)
        : text_(text.substr(0, std::min({text.find(u'\0'), text.size(), kMaxLength}))) {}

    std::int32_t length() const { return static_cast<std::int32_t>(text_.size()); }

    char16_t At(std::int32_t position) const {
        return position >= 0 && position < length() ? text_[position] : u'\0';
    }

    std::u16string_view Slice(std::int32_t begin, std::int32_t end) const {
        return text_.substr(begin, end - begin);
    }

private:
    static constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max();

    std::u16string_view text_;
};

}  // namespace vokabix
