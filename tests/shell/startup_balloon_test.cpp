/*
 * Checks the text of the balloon shown at startup: a header with the number of loaded dictionaries
 * in the right Russian plural form, then one bulleted title per line. The header is tested alone
 * first, and later tests use it to work out how much room a title has. The remaining tests cover
 * trimming at the end and the cut at kBalloonTextLimit, which is counted in UTF-16 units.
 */
#include "shell/startup_balloon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vokabix {
namespace {

struct HeaderCase {
    std::size_t count;
    std::u16string header;
};

TEST(LoadedDictionariesHeader, FollowsRussianPluralRules) {
    // The last two digits choose the form. 11 to 14 go with 0 and 5; otherwise a last digit of 1
    // takes the singular and 2 to 4 the second form. So 21 and 101 follow 1 and 1004 follows 4,
    // but 111 and 112 follow 11 and 12.
    const std::vector<HeaderCase> cases = {
        {0, u"Загружено 0 словарей:\r\n"},      {1, u"Загружен 1 словарь:\r\n"},
        {2, u"Загружено 2 словаря:\r\n"},       {3, u"Загружено 3 словаря:\r\n"},
        {4, u"Загружено 4 словаря:\r\n"},       {5, u"Загружено 5 словарей:\r\n"},
        {11, u"Загружено 11 словарей:\r\n"},    {12, u"Загружено 12 словарей:\r\n"},
        {14, u"Загружено 14 словарей:\r\n"},    {21, u"Загружен 21 словарь:\r\n"},
        {22, u"Загружено 22 словаря:\r\n"},     {111, u"Загружено 111 словарей:\r\n"},
        {112, u"Загружено 112 словарей:\r\n"},  {101, u"Загружен 101 словарь:\r\n"},
        {1004, u"Загружено 1004 словаря:\r\n"},
    };
    for (const HeaderCase& c : cases) {
        EXPECT_EQ(LoadedDictionariesHeader(c.count), c.header) << c.count;
    }
}

TEST(StartupBalloonText, ListsTitlesWithBulletsInSetOrder) {
    const std::vector<std::u16string> titles = {u"en-ru.dic", u"Русско-английский"};
    EXPECT_EQ(StartupBalloonText(titles),
              u"Загружено 2 словаря:\r\n\u2022 en-ru.dic\r\n\u2022 Русско-английский");
}

TEST(StartupBalloonText, WithoutDictionariesHoldsTheHeaderAlone) {
    // With no title behind it, the header's own line break is trailing white space and is trimmed.
    EXPECT_EQ(StartupBalloonText({}), u"Загружено 0 словарей:");
}

TEST(StartupBalloonText, RemovesTrailingWhiteSpaceOfTheLastTitle) {
    const std::vector<std::u16string> titles = {u"a \t"};
    EXPECT_EQ(StartupBalloonText(titles), u"Загружен 1 словарь:\r\n\u2022 a");
}

TEST(StartupBalloonText, IsCutAtTheBalloonLimit) {
    // 30 titles of 20 units, each with a bullet and a space, make 30 * 22 = 660 units even without
    // line breaks, which has to exceed the limit for this test to work.
    const std::vector<std::u16string> titles(30, std::u16string(20, u'x'));
    const std::u16string text = StartupBalloonText(titles);
    ASSERT_EQ(text.size(), kBalloonTextLimit);
    // The cut takes from the end, so the header and the first title must survive whole.
    const std::u16string full = LoadedDictionariesHeader(30) + u"\u2022 " + titles[0];
    EXPECT_EQ(text.substr(0, full.size()), full);
}

TEST(StartupBalloonText, KeepsTextAtTheLimitWhole) {
    const std::u16string header = LoadedDictionariesHeader(1) + u"\u2022 ";
    // Header, bullet and title add up to exactly kBalloonTextLimit, the longest text that is left
    // uncut.
    const std::vector<std::u16string> titles = {
        std::u16string(kBalloonTextLimit - header.size(), u'y')};
    EXPECT_EQ(StartupBalloonText(titles).size(), kBalloonTextLimit);
}

TEST(StartupBalloonText, DoesNotSplitASurrogatePairAtTheCut) {
    const std::u16string header = LoadedDictionariesHeader(1) + u"\u2022 ";
    // The z's fill the text to one unit below the limit, so a plain cut would fall between the two
    // surrogates of the emoji. The whole pair goes instead, leaving the text one unit short.
    std::u16string title(kBalloonTextLimit - 1 - header.size(), u'z');
    title += u"\U0001F4D6 tail";
    const std::vector<std::u16string> titles = {title};
    const std::u16string text = StartupBalloonText(titles);
    ASSERT_EQ(text.size(), kBalloonTextLimit - 1);
    EXPECT_EQ(text.back(), u'z');
}

}  // namespace
}  // namespace vokabix
