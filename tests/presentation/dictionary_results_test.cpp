/*
 * Writes small dictionary files into a temporary folder, loads them through the real file system
 * into a DictionarySet, and checks what DictionaryResults returns for lookups over that set. Each
 * test creates its files first, calls Load, and only then looks words up. The icon source picks
 * its number by dictionary name, so the icon of a result tells which file it came from.
 */
#include "presentation/dictionary_results.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "temp_folder.h"
#include "text/code_page.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

class IconPerName final : public SmallIconSource {
public:
    std::uint32_t SmallIconHandle(const Dictionary& dictionary) override {
        return dictionary.Name() == u"first" ? 11 : 22;
    }
};

class DictionaryResultsTest : public testing::Test {
protected:
    // Converts the UTF-8 text to code page 1251 before writing; binary mode keeps each \r\n
    // exactly as given.
    void Dic(const char* name, const char* utf8Lines) {
        std::ofstream(folder_.path() / name, std::ios::binary)
            << TextToBytes(Utf8ToUtf16(utf8Lines), 1251).bytes;
    }
    void Load() { set_.Load(folder_.path(), RealFileSystem(), nullptr); }

    TempFolder folder_;
    DictionarySet set_;
    IconPerName icons_;
    DictionaryResults results_{set_, icons_};
};

TEST_F(DictionaryResultsTest, ShowsHeadwordBulletedLinesAndTheDictionaryIcon) {
    Dic("first.dic", "turn=вращать\tповорачивать\r\n");
    Load();
    results_.LookupAll({{u"turn", {}}});
    ASSERT_EQ(results_.Count(), 1u);
    const std::optional<DisplayedResult> shown = results_.Display(0, u"\u2022 ");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->word, u"turn");
    // The tab splits the entry into two translations; each gets the prefix and they are joined by
    // \r\n.
    EXPECT_EQ(shown->translation, u"\u2022 вращать\r\n\u2022 поворачивать");
    EXPECT_EQ(shown->icon, 11u);
}

TEST_F(DictionaryResultsTest, KeepsTheSetsOrderAndEmptiesBetweenLookups) {
    Dic("first.dic", "turn off=выключать\r\nturn=вращать\r\n");
    Dic("second.dic", "turn=поворот\r\n");
    std::ofstream(folder_.path() / "order", std::ios::binary) << "first.dic\r\nsecond.dic\r\n";
    Load();
    // Three results come out: "turn off" from first.dic, then "turn" from first.dic and again from
    // second.dic. Candidate order decides first, and the order of the dictionaries decides within
    // one candidate.
    results_.LookupAll({{u"turn off", {4}}, {u"turn", {}}});
    ASSERT_EQ(results_.Count(), 3u);
    EXPECT_EQ(results_.Display(0, u"")->word, u"turn off");
    EXPECT_EQ(results_.Display(1, u"")->translation, u"вращать");
    EXPECT_EQ(results_.Display(2, u"")->icon, 22u);

    // A lookup without a match drops the three earlier results, and Display beyond the end then
    // returns no value.
    results_.LookupAll({{u"nothing", {}}});
    EXPECT_EQ(results_.Count(), 0u);
    EXPECT_FALSE(results_.Display(0, u""));
}

}  // namespace
}  // namespace vokabix
