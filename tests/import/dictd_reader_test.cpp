/*
 * Builds a small dictd database on disk, reads it with ReadDictd and checks the entries, the
 * description and the errors that come out. Index and data are first held in memory, so a test can
 * damage either one before it reaches the temporary folder. Entries arrive in a RecordingSink,
 * while the return value carries the error, or nullopt on success. Plain, gzip and dictzip data
 * are made from the same sample, so the same entries are expected from each.
 */
#include "import/dictd_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "temp_folder.h"

namespace vokabix {
namespace {

using Entry = RecordingSink::Entry;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Index and data of a dictd database, the articles laid out in the order given.
struct DictdFixture {
    std::string index;
    std::string data;

    // The offset is the data size before the article is appended, so the index line has to be
    // built first. The first sample article takes 46 bytes: its line gives offset 0 and length 46,
    // and the next article starts at 46.
    void Add(std::string_view headword, std::string_view article) {
        index += std::string(headword) + "\t" + Base64Number(data.size()) + "\t" +
                 Base64Number(article.size()) + "\n";
        data += article;
    }
};

DictdFixture SampleDatabase() {
    DictdFixture fixture;
    fixture.Add("00-database-short", "00-database-short\n     Sample English-Russian\n");
    fixture.Add("00-database-url", "http://example.org/sample\n");
    // The literal is split after \x88 because a hex escape takes in all hex digits that follow,
    // and the "a" of "ak" is one.
    fixture.Add("ackack",
                "ack-ack /\xCB\x88"
                "ak/\n\xD0\xB7\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x82\xD0\xBA\xD0\xB0\n");
    fixture.Add("cat",
                "cat\n   [k\xC3\xA6t] _n.\n   1) cat one; tom cat\n   more of one\n"
                "   2) cat two\n");
    // The article is headed North while the index says north, and the heading is still expected to
    // be dropped. A line ending in a hyphen joins the next one without a space, giving north-east.
    fixture.Add("north",
                "North\n   1. _n.\n      1) north; on the run north-\n      east\n"
                "         \xD0\xB0) sub one;\n         \xD0\xB1) sub two\n   2. _a. northern\n");
    return fixture;
}

class DictdReaderTest : public ::testing::Test {
protected:
    // Does not remove a data file of the other kind, so a test that switches kinds has to delete
    // the old one itself.
    std::filesystem::path Write(const DictdFixture& fixture, bool compressed) {
        WriteBytes(folder_.path() / "sample.index", fixture.index);
        if (compressed) {
            WriteBytes(folder_.path() / "sample.dict.dz", Gzip(fixture.data));
        } else {
            WriteBytes(folder_.path() / "sample.dict", fixture.data);
        }
        return folder_.path() / "sample.index";
    }

    TempFolder folder_;
    RecordingSink sink_;
};

TEST_F(DictdReaderTest, Read_JoinsWrappedLinesAndKeepsSensesApart) {
    ASSERT_EQ(ReadDictd(Write(SampleDatabase(), false), RealFileSystem(), sink_), std::nullopt);
    EXPECT_THAT(
        sink_.Entries(),
        ElementsAre(
            Entry{"ackack",
                  {"/\xCB\x88"
                   "ak/",
                   "\xD0\xB7\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x82\xD0\xBA\xD0\xB0"}},
            Entry{"cat", {"[k\xC3\xA6t] n.", "1) cat one; tom cat more of one", "2) cat two"}},
            Entry{"north",
                  {"1. n.", "1) north; on the run north-east", "\xD0\xB0) sub one;",
                   "\xD0\xB1) sub two", "2. a. northern"}}));
}

TEST_F(DictdReaderTest, Read_TakesTitleSourceAndLanguageFromTheDatabaseEntries) {
    ASSERT_EQ(ReadDictd(Write(SampleDatabase(), true), RealFileSystem(), sink_), std::nullopt);
    // The two 00-database articles feed the description and stay out of the entries, which leaves
    // three of the five. English is the first half of the title's language pair.
    EXPECT_EQ(sink_.Describes(), 1);
    EXPECT_EQ(sink_.Info().title, u"Sample English-Russian");
    EXPECT_EQ(sink_.Info().source, u"http://example.org/sample");
    EXPECT_EQ(sink_.Info().morphology, "English");
    EXPECT_EQ(sink_.Entries().size(), 3u);
}

TEST_F(DictdReaderTest, Read_FindsTheDataFromAnyFileOfTheDatabaseOrItsStem) {
    Write(SampleDatabase(), true);
    for (const char* source : {"sample", "sample.dict.dz", "sample.index"}) {
        // A new sink for each path keeps the count at three instead of adding up over the passes.
        RecordingSink sink;
        EXPECT_EQ(ReadDictd(folder_.path() / source, RealFileSystem(), sink), std::nullopt)
            << source;
        EXPECT_EQ(sink.Entries().size(), 3u) << source;
    }
}

TEST_F(DictdReaderTest, Read_FailsNamingTheIndexLineWhenTheDataIsTruncated) {
    DictdFixture fixture = SampleDatabase();
    fixture.data.resize(fixture.data.size() - 10);
    const auto error = ReadDictd(Write(fixture, false), RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.index: line 5: "));
    EXPECT_THAT(error->message, HasSubstr("truncated"));
}

TEST_F(DictdReaderTest, Read_FailsNamingTheByteWhenTheCompressedDataIsCut) {
    std::filesystem::path index = Write(SampleDatabase(), false);
    const std::string compressed = Gzip(SampleDatabase().data);
    // With the plain file gone, the cut .dz is the one data file left to read.
    std::filesystem::remove(folder_.path() / "sample.dict");
    WriteBytes(folder_.path() / "sample.dict.dz", compressed.substr(0, compressed.size() / 2));
    const auto error = ReadDictd(index, RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.dict.dz: byte "));
}

TEST_F(DictdReaderTest, Read_FailsOnABadIndexLine) {
    // The first line has a "$", which is no base64 digit; the second has two fields where three
    // are needed.
    const struct {
        std::string line;
        std::string reason;
    } cases[] = {
        {"cat\tA$\tB\n", "base64"},
        {"cat\tAB\n", "separated by TABs"},
    };
    for (const auto& item : cases) {
        DictdFixture fixture = SampleDatabase();
        fixture.index += item.line;
        const auto error = ReadDictd(Write(fixture, false), RealFileSystem(), sink_);
        ASSERT_TRUE(error) << item.line;
        EXPECT_THAT(error->message, HasSubstr("line 6: ")) << item.line;
        EXPECT_THAT(error->message, HasSubstr(item.reason)) << item.line;
    }
}

TEST_F(DictdReaderTest, Read_FailsNamingAMissingFile) {
    const auto error = ReadDictd(folder_.path() / "none.index", RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("none.index"));
}

// Chunks of 16 bytes put every article across chunk boundaries.
TEST_F(DictdReaderTest, Read_TakesTheArticlesOfADictzipFileAcrossItsChunks) {
    const DictdFixture fixture = SampleDatabase();
    ASSERT_EQ(ReadDictd(Write(fixture, false), RealFileSystem(), sink_), std::nullopt);
    // The plain read above has filled sink_ as the reference. Removing its data file makes the
    // second read depend on the chunked one. With 16-byte chunks the first article, bytes 0 to 45,
    // lies in three chunks, and the second starts inside the third.
    std::filesystem::remove(folder_.path() / "sample.dict");
    WriteBytes(folder_.path() / "sample.dict.dz", Dictzip(fixture.data, 16));
    RecordingSink dictzip;
    ASSERT_EQ(ReadDictd(folder_.path() / "sample.index", RealFileSystem(), dictzip), std::nullopt);
    EXPECT_EQ(dictzip.Entries(), sink_.Entries());
    EXPECT_EQ(dictzip.Info().title, u"Sample English-Russian");
}

TEST_F(DictdReaderTest, Read_FailsNamingTheDataFileWhenItsChunkTableIsBroken) {
    const DictdFixture fixture = SampleDatabase();
    WriteBytes(folder_.path() / "sample.index", fixture.index);
    // The callback drops the last chunk size, so the table no longer agrees with what it
    // announces. The error has to come before any entry reaches the sink.
    WriteBytes(folder_.path() / "sample.dict.dz",
               Dictzip(fixture.data, 16, [](DictzipTable& table) { table.sizes.pop_back(); }));
    const auto error = ReadDictd(folder_.path() / "sample.index", RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.dict.dz: byte "));
    EXPECT_THAT(error->message, HasSubstr("chunk table announces"));
    EXPECT_TRUE(sink_.Entries().empty());
}

TEST_F(DictdReaderTest, Read_FailsNamingTheIndexLineOfAnArticlePastTheDictzipText) {
    DictdFixture fixture = SampleDatabase();
    // The article starts two bytes before the end and is three long (D is 3 in base64), so it runs
    // just one byte past the text.
    fixture.index.append("last\t").append(Base64Number(fixture.data.size() - 2)).append("\tD\n");
    WriteBytes(folder_.path() / "sample.index", fixture.index);
    WriteBytes(folder_.path() / "sample.dict.dz", Dictzip(fixture.data, 16));
    const auto error = ReadDictd(folder_.path() / "sample.index", RealFileSystem(), sink_);
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.index: line 6: "));
    const std::string says = std::to_string(fixture.data.size()) + " bytes): the data is truncated";
    EXPECT_THAT(error->message, HasSubstr(says));
}

}  // namespace
}  // namespace vokabix
