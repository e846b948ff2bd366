/*
 * Holds the rule sets in a function-local static, which C++ initializes once even under concurrent
 * first calls, and finds one by scanning their names.
 */
#include "morphology/morphology_registry.h"

#include <algorithm>

#include "text/case_map.h"

namespace vokabix {

const MorphologyRegistry& MorphologyRegistry::Instance() {
    static const MorphologyRegistry registry;
    return registry;
}

const MorphologyRules* MorphologyRegistry::findByName(std::u16string_view name) const {
    for (const MorphologyRules* rules : rules_) {
        if (EqualIgnoringCase(rules->name(), name)) {
            return rules;
        }
    }
    return nullptr;
}

}  // namespace vokabix
