#pragma once

#include <windows.h>

namespace vokabix {

class Dictionary;

// The 32 by 32 icon that marks a dictionary in the dictionary list, the built-in one
// where the dictionary has none. Loaded with the set, below this window's layer.
class LargeIconSource {
public:
    virtual ~LargeIconSource() = default;
    virtual HICON LargeIcon(const Dictionary& dictionary) const noexcept = 0;
};

}  // namespace vokabix
