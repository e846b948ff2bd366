#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vokabix {

// The CSS class rules of a tip. Only class selectors and font-size in pixels take effect.
class StyleSheet {
public:
    // selector ".word", declarations "font-size: 17px". A later rule for a class replaces
    // what it declares again; anything unreadable is ignored.
    void SetClass(std::u16string_view selector, std::u16string_view declarations);

    // classes is a class attribute, names separated by spaces; the last one with a
    // size wins.
    std::optional<int> FontSize(std::u16string_view classes) const;

private:
    std::map<std::u16string, int, std::less<>> fontSizes_;
};

}  // namespace vokabix
