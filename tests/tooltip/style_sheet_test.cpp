/*
 * Checks how StyleSheet reads a font size from class rules and which size a list of classes gets.
 * The table feeds one rule to a fresh sheet and asks for the class "word", where no value means
 * that the rule gave no usable size. The other tests put several rules into one sheet, to show how
 * they replace each other and how the order of classes decides.
 */
#include "tooltip/style_sheet.h"

#include <gtest/gtest.h>

#include <optional>

namespace vokabix {
namespace {

struct RuleCase {
    const char* name;
    std::u16string_view selector;
    std::u16string_view declarations;
    std::optional<int> size;  // of class "word"
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class StyleSheetRules : public testing::TestWithParam<RuleCase> {};

TEST_P(StyleSheetRules, ReadsFontSizeOfClassRules) {
    StyleSheet styles;
    styles.SetClass(GetParam().selector, GetParam().declarations);
    EXPECT_EQ(styles.FontSize(u"word"), GetParam().size);
}

// A size needs the unit px and a value above zero. The huge value does not fit in 64 bits and
// still has to come out as the cap of 500, not as a wrapped number.
const RuleCase kRules[] = {
    {"AsTheLookWritesIt", u".word", u"font-size: 17px", 17},
    {"WithoutSpacesAndInCapitals", u" .word ", u"FONT-SIZE:21PX;", 21},
    {"AmongOtherDeclarations", u".word", u"color: red; font-size: 9px; margin: 0", 9},
    {"UnitMissing", u".word", u"font-size: 17", std::nullopt},
    {"OtherUnit", u".word", u"font-size: 2em", std::nullopt},
    {"Zero", u".word", u"font-size: 0px", std::nullopt},
    {"Negative", u".word", u"font-size: -5px", std::nullopt},
    {"HugeIsCapped", u".word", u"font-size: 99999999999999999999px", 500},
    {"ElementSelector", u"word", u"font-size: 17px", std::nullopt},
    {"OtherClass", u".value", u"font-size: 17px", std::nullopt},
    {"OtherProperty", u".word", u"line-height: 17px", std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(All, StyleSheetRules, testing::ValuesIn(kRules));

TEST(StyleSheet, LaterRuleReplacesTheSizeAndUnreadableOneKeepsIt) {
    StyleSheet styles;
    styles.SetClass(u".word", u"font-size: 17px");
    styles.SetClass(u".word", u"font-size: 18px");
    // An unreadable size leaves the 18 of the rule before it in place instead of clearing it.
    styles.SetClass(u".word", u"font-size: big");
    EXPECT_EQ(styles.FontSize(u"word"), 18);
}

TEST(StyleSheet, LastListedClassWithASizeWins) {
    StyleSheet styles;
    styles.SetClass(u".word", u"font-size: 17px");
    styles.SetClass(u".count", u"font-size: 13px");
    EXPECT_EQ(styles.FontSize(u"word count"), 13);
    // The order in the list decides, not the order of the rules: .count was set last, yet "word"
    // is listed last and wins with 17. The unknown class is passed over, and class names are
    // case-sensitive, as the next line shows.
    EXPECT_EQ(styles.FontSize(u"count unknown word"), 17);
    EXPECT_EQ(styles.FontSize(u"Word"), std::nullopt);
}

}  // namespace
}  // namespace vokabix
