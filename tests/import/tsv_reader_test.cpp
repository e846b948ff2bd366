/*
 * Feeds small tab-separated texts to ReadTsv through the one-file fixture and checks the entries
 * the recording sink received, or the error that came back.
 */
#include "import/tsv_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "import/import_test_support.h"
#include "import/one_file_reader_fixture.h"

namespace vokabix {
namespace {

using Entry = RecordingSink::Entry;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TsvReaderTest : public OneFileReaderFixture {
protected:
    TsvReaderTest() : OneFileReaderFixture("sample.tsv", &ReadTsv) {}
};

TEST_F(TsvReaderTest, Read_SplitsFurtherTabsIntoLines) {
    // The doubled tab yields no empty line, spaces around кошка and собака are trimmed, and the
    // empty and blank-only rows are skipped instead of being reported as lacking a TAB.
    ASSERT_EQ(Read("cat\tкот\t\tкошка  \r\n\n  \ndog\t  собака\n"), std::nullopt);
    EXPECT_THAT(sink_.Entries(),
                ElementsAre(Entry{"cat", {"кот", "кошка"}}, Entry{"dog", {"собака"}}));
}

TEST_F(TsvReaderTest, Read_TakesUtf16WithItsMark) {
    ASSERT_EQ(Read(Utf16LeWithMark("дом\thouse\n")), std::nullopt);
    EXPECT_THAT(sink_.Entries(), ElementsAre(Entry{"дом", {"house"}}));
}

TEST_F(TsvReaderTest, Read_FailsNamingALineWithoutTab) {
    const auto error = Read("cat\tкот\ndog собака\n");
    ASSERT_TRUE(error);
    EXPECT_THAT(error->message, HasSubstr("sample.tsv: line 2: no TAB"));
}

}  // namespace
}  // namespace vokabix
