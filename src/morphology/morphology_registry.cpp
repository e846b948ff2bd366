#include "morphology/morphology_registry.h"

#include <algorithm>

#include "text/case_map.h"

namespace vokabix {
namespace {

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b,
                              [](char16_t x, char16_t y) { return LowerUnit(x) == LowerUnit(y); });
}

}  // namespace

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
