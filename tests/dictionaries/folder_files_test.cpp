#include "dictionaries/folder_files.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

TEST(FolderFiles, FindsTheExactSpellingFirstThenTheFirstEqualIgnoringCase) {
    const FolderFiles files({"Words.CFG", "words.cfg", "WORDS.cfg", "Словарь.ICO", "other.dic"});
    ASSERT_NE(files.Find(u"words.cfg"), nullptr);
    EXPECT_EQ(*files.Find(u"words.cfg"), "words.cfg");
    EXPECT_EQ(*files.Find(u"wORDS.Cfg"), "Words.CFG");
    EXPECT_EQ(*files.Find(u"словарь.ico"), "Словарь.ICO");
    EXPECT_EQ(files.Find(u"words.ico"), nullptr);
    EXPECT_EQ(files.Find(u"words.cf"), nullptr);
}

}  // namespace
}  // namespace vokabix
