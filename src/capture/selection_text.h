#pragma once

#include <string_view>

namespace vokabix {

// The characters cut off both ends of a copied selection.
inline constexpr std::u16string_view TrimSet = u" ~`!@#$%^&*()-_=+\\|{}[];:'\",.<>/?\t\r\n";

// Cuts the run of TrimSet characters that ends the text, then the one that begins it.
std::u16string_view TrimSelection(std::u16string_view text);

// The processes and window classes whose selection is never copied.
struct CopyExclusions {
    static bool IsExcluded(std::u16string_view processName, std::u16string_view className);
};

}  // namespace vokabix
