/*
 * Builds small StarDict dictionaries byte by byte and checks what ReadStardict hands to a sink or
 * which error it returns. StardictFixture collects the index, article data and synonyms in memory,
 * the Write helpers put them on disk as sample files, and the reader is given the path of one of
 * them. The failure tests spoil a single part of a good fixture, so the file and position in the
 * message can be foreseen.
 */
#include "import/stardict_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "temp_folder.h"

namespace vokabix {
namespace {

using Entry = RecordingSink::Entry;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct StardictFixture {
    // While this is empty, no sametypesequence line is written and the articles must carry a type
    // letter before each field.
    std::string typeSequence;
    std::string idx;
    std::string dict;
    std::string syn;
    std::size_t count = 0;

    void Add(std::string_view headword, std::string_view article) {
        // An index entry is the headword, a zero byte, then offset and size as big-endian 32-bit
        // numbers. The offset is the data size so far, so the index must be extended before the
        // article is appended.
        idx +=
            std::string(headword) + '\0' + BigEndian32(dict.size()) + BigEndian32(article.size());
        dict += article;
        ++count;
    }
    void AddSynonym(std::string_view synonym, std::size_t target) {
        // The target is the position of an article in the index, counted from 0, and is not
        // checked here, which lets a test point past the end.
        syn += std::string(synonym) + '\0' + BigEndian32(target);
    }
    // The word count is a parameter, not the count field, so that a test can state a wrong one.
    std::string Ifo(std::size_t wordCount) const {
        std::string ifo =
            "StarDict's dict ifo file\nversion=2.4.2\nbookname=Sample English-Russian\n";
        ifo += "wordcount=" + std::to_string(wordCount) + "\nwebsite=http://example.org\n";
        ifo += "description=First<br>second\n";
        if (!typeSequence.empty()) {
            ifo += "sametypesequence=" + typeSequence + "\n";
        }
        return ifo;
    }
};

// Type "m" is plain text, with no letter or closing zero byte in the data. The cat article takes
// bytes 0 to 17 and dog the 7 bytes from 18; kitty is a synonym of entry 0, cat.
StardictFixture PlainDictionary() {
    StardictFixture fixture;
    fixture.typeSequence = "m";
    fixture.Add("cat", "\xD0\xBA\xD0\xBE\xD1\x82\n\xD0\xBA\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0\n");
    fixture.Add("dog", "dog one");
    fixture.AddSynonym("kitty", 0);
    return fixture;
}

class StardictReaderTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const StardictFixture& fixture, bool compressed = false) {
        return Write(fixture, fixture.Ifo(fixture.count), compressed);
    }
    std::filesystem::path Write(const StardictFixture& fixture, const std::string& ifo,
                                bool compressed) {
        WriteBytes(folder_.path() / "sample.ifo", ifo);
        WriteBytes(folder_.path() / "sample.idx", fixture.idx);
        WriteBytes(folder_.path() / (compressed ? "sample.dict.dz" : "sample.dict"),
                   compressed ? Gzip(fixture.dict) : fixture.dict);
        // The .syn file is optional, so it is written only when the fixture has synonyms.
        if (!fixture.syn.empty()) {
            WriteBytes(folder_.path() / "sample.syn", fixture.syn);
        }
        return folder_.path() / "sample.ifo";
    }

    TempFolder folder_;
    RecordingSink sink_;
};

TEST_F(StardictReaderTest, Read_GivesArticlesThenSynonymsWithTheirArticlesLines) {
    // The data is gzipped here without a dictzip chunk table, so it has to be readable as an
    // ordinary gzip stream too.
    ASSERT_EQ(ReadStardict(Write(PlainDictionary(), true), RealFileSystem(), sink_), std::nullopt);
    const std::vector<std::string> cat = {"\xD0\xBA\xD0\xBE\xD1\x82",
                                          "\xD0\xBA\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0"};
    // The line break that ends the cat article must not add an empty third line.
    EXPECT_THAT(sink_.Entries(),
                ElementsAre(Entry{"cat", cat}, Entry{"dog", {"dog one"}}, Entry{"kitty", cat}));
    EXPECT_EQ(sink_.Info().title, u"Sample English-Russian");
    EXPECT_EQ(sink_.Info().source, u"http://example.org");
    EXPECT_EQ(sink_.Info().description, u"First second");
    EXPECT_EQ(sink_.Info().morphology, "English");
}

TEST_F(StardictReaderTest, Read_TurnsTypedFieldsIntoLinesAndLeavesOutMedia) {
    StardictFixture fixture;
    // Lower-case types end with a zero byte, while upper-case ones such as W start with a 32-bit
    // size, here 3 for "RIF". The explicit lengths 6, 31 and 34 keep the closing zero bytes, at
    // which a string made from the bare literal would stop.
    fixture.Add("cat", std::string("tk\xC3\xA6t\0", 6) +
                           std::string("h<b>one</b><br>two &amp; three\0", 31) + "W" +
                           BigEndian32(3) + "RIF" +
                           std::string("xa <tr>x</tr> <ex>an example</ex>\0", 34));
    ASSERT_EQ(ReadStardict(Write(fixture), RealFileSystem(), sink_), std::nullopt);
    EXPECT_THAT(
        sink_.Entries(),
        ElementsAre(Entry{"cat", {"[k\xC3\xA6t]", "one", "two & three", "a [x]", "an example"}}));
}

TEST_F(StardictReaderTest, Read_TakesSixtyFourBitOffsetsFromACompressedIndex) {
    // The first two numbers together form one 64-bit offset of 0, and the third is the size, 6
    // bytes for кот in UTF-8. Read with a 32-bit offset, the size would come out as 0.
    const std::string idx =
        std::string("cat\0", 4) + BigEndian32(0) + BigEndian32(0) + BigEndian32(6);
    WriteBytes(folder_.path() / "sample.ifo",
               "StarDict's dict ifo file\nversion=3.0.0\nwordcount=1\nidxoffsetbits=64\n"
               "sametypesequence=m\n");
    WriteBytes(folder_.path() / "sample.idx.gz", Gzip(idx));
    WriteBytes(folder_.path() / "sample.dict", "кот");
    // The path given is the index, not the .ifo, so the reader has to find the other files from
    // it.
    ASSERT_EQ(ReadStardict(folder_.path() / "sample.idx.gz", RealFileSystem(), sink_),
              std::nullopt);
    EXPECT_THAT(sink_.Entries(), ElementsAre(Entry{"cat", {"кот"}}));
}

TEST_F(StardictReaderTest, Read_FailsWhenTheIndexHoldsFewerEntriesThanTheIfoSays) {
    const StardictFixture fixture = PlainDictionary();
    const auto error = ReadStardict(Write(fixture, fixture.Ifo(3), false), RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.idx: holds 2 entries where the .ifo says 3"));
}

TEST_F(StardictReaderTest, Read_FailsNamingTheByteOfATruncatedIndexEntry) {
    StardictFixture fixture = PlainDictionary();
    // The cat entry takes 12 bytes, 4 for the name with its zero byte and 8 for the numbers, so
    // the entry cut short begins at byte 12.
    fixture.idx.resize(fixture.idx.size() - 3);
    const auto error = ReadStardict(Write(fixture), RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.idx: byte 12: "));
}

TEST_F(StardictReaderTest, Read_FailsWhenAnArticleLiesPastTheData) {
    StardictFixture fixture = PlainDictionary();
    // The index still says that dog ends at byte 25, but only 23 bytes of data are left.
    fixture.dict.resize(fixture.dict.size() - 2);
    const auto error = ReadStardict(Write(fixture), RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("truncated"));
}

TEST_F(StardictReaderTest, Read_FailsOnASynonymPointingPastTheIndex) {
    StardictFixture fixture = PlainDictionary();
    // The kitty record takes 10 bytes, 6 for the name and 4 for the target, so the bad one starts
    // at byte 10. Target 7 is past an index of two entries.
    fixture.AddSynonym("puppy", 7);
    const auto error = ReadStardict(Write(fixture), RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.syn: byte 10: "));
}

TEST_F(StardictReaderTest, Read_RefusesAFileThatIsNoIfo) {
    // The word count is right, so the first line is what the reader must object to.
    const auto error = ReadStardict(Write(PlainDictionary(), "hello\nwordcount=2\n", false),
                                    RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.ifo: line 1: not a StarDict"));
}

// Synonyms point back into the text: chunks are read again, in any order.
TEST_F(StardictReaderTest, Read_TakesArticlesAndSynonymsFromADictzipFileAcrossItsChunks) {
    // The data comes to 60 bytes, which makes eight chunks of up to 8 bytes. The cat article spans
    // the first three, and dog starts in the third and ends in the fourth.
    StardictFixture fixture = PlainDictionary();
    fixture.Add("mouse", "\xD0\xBC\xD1\x8B\xD1\x88\xD1\x8C and a longer line after it");
    fixture.AddSynonym("doggy", 1);
    fixture.AddSynonym("kit", 0);
    ASSERT_EQ(ReadStardict(Write(fixture), RealFileSystem(), sink_), std::nullopt);
    // The plain data file is removed so that the second read has to use the dictzip one; the first
    // read serves as the reference.
    std::filesystem::remove(folder_.path() / "sample.dict");
    WriteBytes(folder_.path() / "sample.dict.dz", Dictzip(fixture.dict, 8));
    RecordingSink dictzip;
    ASSERT_EQ(ReadStardict(folder_.path() / "sample.ifo", RealFileSystem(), dictzip), std::nullopt);
    EXPECT_EQ(dictzip.Entries(), sink_.Entries());
    // Three articles and three synonyms; the count rules out two equal but incomplete results.
    EXPECT_EQ(dictzip.Entries().size(), 6u);
}

}  // namespace
}  // namespace vokabix
