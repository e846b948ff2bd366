#pragma once

#include <string>
#include <string_view>

namespace vokabix {

// What a link opens when clicked: its target, or, while it has none, its own shown text,
// which then stays its target.
class LinkTarget {
public:
    void Set(std::u16string target) { target_ = std::move(target); }
    const std::u16string& OnClick(std::u16string_view shownText);

private:
    std::u16string target_;
};

}  // namespace vokabix
