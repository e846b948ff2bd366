#pragma once

#include <string_view>

#include "morphology/lookup_step.h"

namespace vokabix {

class Dictionary;

// Told of every Find before it searches, also those made by the morphology and the
// spelling variants, with the step that asks: tracing.
class FindObserver {
public:
    virtual void OnFind(const Dictionary& dictionary, std::u16string_view form,
                        LookupStep step) = 0;

protected:
    ~FindObserver() = default;
};

}  // namespace vokabix
