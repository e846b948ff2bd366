/*
 * Compiles the included rows into a constant array; the returned span stays valid throughout the
 * program.
 */
#include "morphology/russian_rule_table.h"

namespace vokabix {
namespace {

constexpr RussianRuleRow kRows[] = {
#include "morphology/russian_rule_table.inc"
};

}  // namespace

std::span<const RussianRuleRow> RussianRuleTable() {
    return kRows;
}

}  // namespace vokabix
