/*
 * Checks lower-casing of single bytes by the Windows-1251 table and of single UTF-16 units by
 * Unicode's one-to-one mapping.
 */
#include "text/case_map.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

TEST(CaseMap, LowerByte_FoldsWindows1251Letters) {
    // Most letters move by 0x20, as 0xC0 to 0xE0, but 0xA8, 0x80 and 0xA1 have partners at other
    // distances: 0xB8, 0x90 and 0xA2. Lower-case letters, digits and signs stay as they are.
    const std::pair<unsigned char, unsigned char> cases[] = {
        {'A', 'a'}, {'Z', 'z'}, {'a', 'a'}, {'1', '1'}, {0xC0, 0xE0}, {0xDF, 0xFF},
        {0xA8, 0xB8}, {0x80, 0x90}, {0xE0, 0xE0}, {0xB8, 0xB8}, {0xA1, 0xA2}, {0x3D, 0x3D},
    };
    for (const auto& [upper, lower] : cases) {
        EXPECT_EQ(LowerByte(upper), lower) << int(upper);
    }
}

TEST(CaseMap, LowerByte_AppliesTo1252BytesAsIf1251) {
    // 0xC9 is É in 1252 but Й in 1251: the Russian locale folds the byte as Й.
    for (int b = 0xC0; b <= 0xDF; ++b) {
        EXPECT_EQ(LowerByte(static_cast<unsigned char>(b)), b + 0x20);
    }
}

TEST(CaseMap, LowerUnit_UsesUnicodeSimpleMapping) {
    // One unit gives one unit: İ becomes a plain i without the combining dot of the full mapping,
    // and a lone surrogate comes back unchanged.
    const std::pair<char16_t, char16_t> cases[] = {
        {u'A', u'a'}, {u'Я', u'я'}, {u'Ё', u'ё'}, {u'Σ', u'σ'}, {u'Ω', u'ω'}, {u'É', u'é'},
        {u'İ', u'i'}, {u'Ａ', u'ａ'}, {u'я', u'я'}, {u'ß', u'ß'}, {u'1', u'1'}, {0xD800, 0xD800},
    };
    for (const auto& [upper, lower] : cases) {
        EXPECT_EQ(LowerUnit(upper), lower) << int(upper);
    }
}

}  // namespace
}  // namespace vokabix
