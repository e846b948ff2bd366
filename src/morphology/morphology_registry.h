#pragma once

#include <array>
#include <string_view>

#include "morphology/english_rules.h"
#include "morphology/morphology_rules.h"
#include "morphology/russian_rules.h"

namespace vokabix {

// The program's rule sets, built once, Russian table included, on first use and
// never changed after, so lookups read them without locking.
class MorphologyRegistry final : public MorphologyCatalog {
public:
    static const MorphologyRegistry& Instance();

    const MorphologyRules* findByName(std::u16string_view name) const override;

private:
    MorphologyRegistry() = default;

    EnglishRules english_;
    RussianRules russian_;
    std::array<const MorphologyRules*, 2> rules_{&english_, &russian_};
};

}  // namespace vokabix
