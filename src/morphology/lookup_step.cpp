/*
 * Gives each lookup step its fixed name; a value outside the enumeration leaves the switch and is
 * named "rules".
 */
#include "morphology/lookup_step.h"

namespace vokabix {

std::string_view LookupStepName(LookupStep step) {
    switch (step) {
        case LookupStep::Rules:
            return "rules";
        case LookupStep::IrregularForm:
            return "irregular";
        case LookupStep::YoSpelling:
            return "yo";
        case LookupStep::WithoutAccents:
            return "accents";
    }
    return "rules";
}

}  // namespace vokabix
