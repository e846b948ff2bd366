/*
 * Runs ReadXdxf over short XDXF documents held in string literals and checks what reaches the
 * recording sink: the entries in order, and the title, description and morphology name. The
 * malformed documents are judged by the returned error text alone. A result of nullopt means
 * success, so each successful read is asserted before the sink is looked at.
 */
#include "import/xdxf_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "import/one_file_reader_fixture.h"

namespace vokabix {
namespace {

using Entry = RecordingSink::Entry;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One document gathers the markup the reader must flatten: nested tags, an optional key part, a
// comment, named and numeric entities, CDATA, and a definition inside a definition.
constexpr std::string_view kVisual =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE xdxf SYSTEM \"http://xdxf.sourceforge.net/xdxf_lousy.dtd\">\n"
    "<xdxf lang_from=\"ENG\" lang_to=\"RUS\" format=\"visual\">\n"
    "<full_name>Sample &amp; Co</full_name>\n"
    "<description>Small <b>sample</b></description>\n"
    "<ar><k>colo<opt>u</opt>r</k>\n"
    " <tr>'kʌlə</tr>\n"
    "1. цвет<!-- note -->\n"
    "2. <abr>разг.</abr> краска\n"
    "<ex>the colour red &#8212; красный</ex></ar>\n"
    "<ar><k>hue</k><k>tint</k>\n"
    "<def>оттенок<def><![CDATA[a <shade>]]></def></def></ar>\n"
    "</xdxf>\n";

class XdxfReaderTest : public OneFileReaderFixture {
protected:
    XdxfReaderTest() : OneFileReaderFixture("sample.xdxf", &ReadXdxf) {}
};

TEST_F(XdxfReaderTest, Read_TurnsArticlesIntoLinesUnderEveryKey) {
    ASSERT_EQ(Read(kVisual), std::nullopt);
    // The transcription gains brackets, a line break in the article starts a new line, the comment
    // vanishes, and tags inside a line leave only their text. The key with its optional u comes
    // before the one without.
    const std::vector<std::string> colour = {"['kʌlə]", "1. цвет", "2. разг. краска",
                                             "the colour red — красный"};
    EXPECT_THAT(sink_.Entries(), ElementsAre(Entry{"colour", colour}, Entry{"color", colour},
                                             Entry{"hue", {"оттенок", "a <shade>"}},
                                             Entry{"tint", {"оттенок", "a <shade>"}}));
    EXPECT_EQ(sink_.Info().title, u"Sample & Co");
    EXPECT_EQ(sink_.Info().description, u"Small sample");
    EXPECT_EQ(sink_.Info().morphology, "English");
}

TEST_F(XdxfReaderTest, Read_ReadsTheLanguageOfTheLogicalFormat) {
    ASSERT_EQ(Read("<xdxf><meta_info><languages><from xml:lang=\"RUS\"/></languages>"
                   "<title>T</title></meta_info><lexicon><ar><k>дом</k><def>house</def></ar>"
                   "</lexicon></xdxf>"),
              std::nullopt);
    EXPECT_EQ(sink_.Info().morphology, "Russian");
    EXPECT_EQ(sink_.Info().title, u"T");
    EXPECT_THAT(sink_.Entries(), ElementsAre(Entry{"дом", {"house"}}));
}

// Four optional parts make sixteen keys, the most a key gives; later ones are left out.
TEST_F(XdxfReaderTest, Read_StopsDoublingTheKeysAtSixteen) {
    // Each optional part is either kept or dropped, so four of them give 2*2*2*2 = 16 keys. The
    // fifth would make 32, so its text is left out of every key: the first is a1234bc, not
    // a12345bc.
    ASSERT_EQ(Read("<xdxf><ar><k>a<opt>1</opt><opt>2</opt><opt>3</opt><opt>4</opt>b<opt>5</opt>"
                   "c</k>x</ar></xdxf>"),
              std::nullopt);
    ASSERT_EQ(sink_.Entries().size(), 16u);
    EXPECT_EQ(sink_.Entries().front().headword, "a1234bc");
    EXPECT_EQ(sink_.Entries().back().headword, "abc");
}

TEST_F(XdxfReaderTest, Read_FailsNamingTheLineOfMalformedXml) {
    // Expected texts are matched as substrings, so a case may leave out the file name. Lines count
    // from 1, and an unclosed element reports both where the text ends and where the element was
    // opened.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"<xdxf>\n<ar><k>a</k>b</def></ar></xdxf>",
         "sample.xdxf: line 2: </def> does not close <ar>"},
        {"<xdxf>\n<ar><k>a</k>\nb &bogus; c</ar></xdxf>",
         "sample.xdxf: line 3: unknown or broken entity"},
        {"<xdxf>\n<ar><k>a</k>\nb",
         "sample.xdxf: line 3: the file ends inside <ar> opened at line 2"},
        {"<xdxf>\n<ar a=b><k>a</k></ar></xdxf>", "line 2: attribute value without quotes"},
        {"<dictionary></dictionary>", "sample.xdxf: no <xdxf> element"},
    };
    for (const auto& item : cases) {
        const auto error = Read(item.text);
        ASSERT_TRUE(error) << item.text;
        EXPECT_THAT(error->message, HasSubstr(item.expected));
    }
}

}  // namespace
}  // namespace vokabix
