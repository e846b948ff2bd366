#pragma once

#include <span>
#include <string_view>

namespace vokabix {

// One row of the Russian ending table: an ending and the endings that may stand in
// its place in a headword, separated by commas, "#" for no ending.
struct RussianRuleRow {
    std::u16string_view ending;
    std::u16string_view replacements;
};

// The built-in table, in the order the rule set adds it.
std::span<const RussianRuleRow> RussianRuleTable();

}  // namespace vokabix
