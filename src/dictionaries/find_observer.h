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
    // A Find of the form searched just before in the same lookup, answered without a
    // search; told as any other unless the observer wants to tell them apart.
    virtual void OnRepeatedFind(const Dictionary& dictionary, std::u16string_view form,
                                LookupStep step) {
        OnFind(dictionary, form, step);
    }

protected:
    ~FindObserver() = default;
};

}  // namespace vokabix
