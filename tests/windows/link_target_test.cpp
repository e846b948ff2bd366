/*
 * Checks that a link opens its set target whatever text it shows, and that without one the first
 * click makes the shown text the lasting target.
 */
#include "windows/link_target.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

TEST(LinkTarget, WithoutATargetAClickOpensTheShownTextAndKeepsIt) {
    LinkTarget link;
    EXPECT_EQ(link.OnClick(u"https://vokabix.example.org/"), u"https://vokabix.example.org/");
    EXPECT_EQ(link.OnClick(u"changed text"), u"https://vokabix.example.org/");
}

TEST(LinkTarget, ASetTargetIsOpenedWhateverTheText) {
    LinkTarget link;
    link.Set(u"mailto:vokabix@example.org");
    EXPECT_EQ(link.OnClick(u"vokabix@example.org"), u"mailto:vokabix@example.org");
}

}  // namespace
}  // namespace vokabix
