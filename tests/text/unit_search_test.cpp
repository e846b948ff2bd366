#include "text/unit_search.h"

#include <gtest/gtest.h>

#include <string>

namespace vokabix {
namespace {

// The unit at every place of a text longer than two steps, searched from every start,
// among units that share its low or high byte.
TEST(UnitSearch, FindsLikeFindFromEveryStart) {
    for (std::size_t place = 0; place < 21; ++place) {
        std::u16string text(21, u'\u0a0a');
        text[(place + 7) % text.size()] = u'\u0a00';
        text[place] = u'\n';
        for (std::size_t from = 0; from <= text.size() + 1; ++from) {
            EXPECT_EQ(FindUnit(text, u'\n', from), text.find(u'\n', from))
                << "place " << place << " from " << from;
        }
    }
    EXPECT_EQ(FindUnit(u"", u'\n'), std::u16string_view::npos);
    EXPECT_EQ(FindUnit(u"no line end in this text", u'\n'), std::u16string_view::npos);
    EXPECT_EQ(FindUnit(u"a_b_c_d_e_f_g_h_i", u'_', 15), 15u);
}

}  // namespace
}  // namespace vokabix
