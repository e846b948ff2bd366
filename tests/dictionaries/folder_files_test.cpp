/*
 * Checks how a name is looked up in a list of files whose spellings may differ only in case,
 * Cyrillic letters included, and that a missing name gives a null pointer.
 */
#include "dictionaries/folder_files.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

TEST(FolderFiles, FindsTheExactSpellingFirstThenTheFirstEqualIgnoringCase) {
    const FolderFiles files(
        {std::filesystem::path(u"Words.CFG"), std::filesystem::path(u"words.cfg"),
         std::filesystem::path(u"WORDS.cfg"), std::filesystem::path(u"Словарь.ICO"),
         std::filesystem::path(u"other.dic")});
    const auto found = [&files](std::u16string_view name) {
        const std::filesystem::path* path = files.Find(name);
        return path == nullptr ? std::u16string(u"<none>") : path->u16string();
    };
    EXPECT_EQ(found(u"words.cfg"), u"words.cfg");
    // Three listed names equal this one without regard to case; the first in the list wins.
    EXPECT_EQ(found(u"wORDS.Cfg"), u"Words.CFG");
    EXPECT_EQ(found(u"словарь.ico"), u"Словарь.ICO");
    EXPECT_EQ(found(u"words.ico"), u"<none>");
    EXPECT_EQ(found(u"words.cf"), u"<none>");
}

}  // namespace
}  // namespace vokabix
