/*
 * Checks the Russian text that describes a dictionary: first the entry count with its noun, then
 * the whole text with title, count, source and description. The count cases call the two
 * formatting functions directly. The other tests share a helper that stores a dictionary and its
 * .cfg in a fake file system, loads them and formats the result, so they also depend on how the
 * .cfg is parsed.
 */
#include "dictionaries/information_text.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionaries/dictionary.h"
#include "dictionary_bytes.h"
#include "fake_file_system.h"

namespace vokabix {
namespace {

struct CountCase {
    std::uint64_t count;
    std::u16string text;
};

void PrintTo(const CountCase& tested, std::ostream* out) {
    *out << tested.count;
}

class EntryCountText : public testing::TestWithParam<CountCase> {};

TEST_P(EntryCountText, AgreesWithTheCount) {
    EXPECT_EQ(GroupedCount(GetParam().count) + EntriesWord(GetParam().count), GetParam().text);
}

// The last digit picks the noun, 1 for статью and 2 to 4 for статьи, but last two digits of 11 to
// 14 take статей: 111 gives статей, while 100001, ending in 01, gives статью.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryCountText,
    testing::Values(CountCase{0, u"0 статей"}, CountCase{1, u"1 статью"}, CountCase{2, u"2 статьи"},
                    CountCase{4, u"4 статьи"}, CountCase{5, u"5 статей"},
                    CountCase{11, u"11 статей"}, CountCase{12, u"12 статей"},
                    CountCase{14, u"14 статей"}, CountCase{21, u"21 статью"},
                    CountCase{22, u"22 статьи"}, CountCase{25, u"25 статей"},
                    CountCase{111, u"111 статей"}, CountCase{112, u"112 статей"},
                    CountCase{999, u"999 статей"}, CountCase{1000, u"1 000 статей"},
                    CountCase{12345, u"12 345 статей"}, CountCase{1234567, u"1 234 567 статей"},
                    CountCase{100001, u"100 001 статью"}));

class InformationTextOf : public testing::Test {
protected:
    FakeFileSystem files_;

    // The .cfg text is converted to Windows-1251, while the .dic bytes are stored as given. The
    // default dic has two entries, hence 2 статьи where a test passes none.
    std::u16string For(std::string_view cfgUtf8, std::string_view dic = "a=1\r\nb=2\r\n") {
        files_.files["/d/words.dic"] = std::string(dic);
        files_.files["/d/words.cfg"] = Cp1251(cfgUtf8);
        Dictionary dictionary;
        dictionary.Load(u"words", "/d", files_, nullptr);
        return InformationText(dictionary);
    }
};

TEST_F(InformationTextOf, TitleAndCountAlone) {
    // Without a title in the .cfg, the name given to Load takes its place.
    EXPECT_EQ(For(""), u"<b>words</b>\nСодержит 2 статьи");
    EXPECT_EQ(For("title=Слова"), u"<b>Слова</b>\nСодержит 2 статьи");
}

TEST_F(InformationTextOf, SourceWithTheHttpPrefixInAnyCaseIsALink) {
    EXPECT_EQ(For("source=HTTP://example.org"),
              u"<b>words</b>\nСодержит 2 статьи<br>Источник: <a href=HTTP://example.org>"
              u"HTTP://example.org</a>");
}

TEST_F(InformationTextOf, OtherSourcesArePlainTextEvenWhenNamingASite) {
    EXPECT_EQ(For("source=www.example.org"),
              u"<b>words</b>\nСодержит 2 статьи<br>Источник: www.example.org");
}

TEST_F(InformationTextOf, DescriptionGoesInVerbatim) {
    EXPECT_EQ(For("title=T\r\nsource=Книга\r\ndescription=<i>Малый</i> словарь", "x=1"),
              u"<b>T</b>\nСодержит 1 статью<br>Источник: Книга<br>Описание: <i>Малый</i> словарь");
}

}  // namespace
}  // namespace vokabix
