#pragma once

#include <string_view>

namespace vokabix {

class Dictionary;

// Told of every Find before it searches, also those made by the morphology: tracing.
class FindObserver {
public:
    virtual void OnFind(const Dictionary& dictionary, std::u16string_view form) = 0;

protected:
    ~FindObserver() = default;
};

}  // namespace vokabix
