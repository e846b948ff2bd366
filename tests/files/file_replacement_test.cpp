/*
 * Both tests run on an in-memory file system that is filled with what earlier writers could have
 * left behind. A new writer then starts on the same folder, through ReplaceFileContents or by
 * constructing a FileReplacement, and the test looks at which files remain. Constructing the
 * object is enough to trigger recovery: the journal test calls nothing else on it.
 */
#include "files/file_replacement.h"

#include <gtest/gtest.h>

#include "dictionaries/fake_file_system.h"

namespace vokabix {
namespace {

const std::filesystem::path kFolder = "/dicts";

TEST(FileReplacement, NextWriteRemovesOnlyWhatWritersNoLongerRunningLeft) {
    FakeFileSystem files;
    // The number after the target's name is matched with this list: 55 is absent, so its temporary
    // goes, while 56 is listed, so its temporary stays.
    files.runningProcesses = {56};
    const std::filesystem::path dead = kFolder / "a.dic.55-0000abcd.vxtmp";
    const std::filesystem::path running = kFolder / "b.dic.56-0000abcd.vxtmp";
    const std::filesystem::path foreign = kFolder / "notes.vxtmp";
    const std::filesystem::path fixedName = kFolder / "a.dic.new";
    for (const auto& path : {dead, running, foreign, fixedName}) {
        files.files[path] = "partial";
    }
    ASSERT_TRUE(ReplaceFileContents(files, kFolder / "a.dic", "a=1\r\n"));
    EXPECT_EQ(files.files.at(kFolder / "a.dic"), "a=1\r\n");
    EXPECT_FALSE(files.Exists(dead));
    EXPECT_FALSE(files.Exists(fixedName));
    EXPECT_TRUE(files.Exists(running));
    EXPECT_TRUE(files.Exists(foreign));
}

TEST(FileReplacement, CommittedJournalIsFinishedByTheNextWriterAndATornOneIgnored) {
    FakeFileSystem files;
    files.files[kFolder / "a.dic"] = "old a";
    files.files[kFolder / "a.cfg"] = "old cfg";
    files.files[kFolder / "a.dic.7-00000001.vxtmp"] = "new a";
    files.files[kFolder / "a.cfg.7-00000002.vxtmp"] = "new cfg";
    // The explicit length keeps the embedded NULs, where a plain C string would end at the first
    // one. Each move takes 22 + 1 + 5 + 1 = 29 characters.
    const std::string moves = std::string("a.dic.7-00000001.vxtmp\0a.dic\0", 29) +
                              std::string("a.cfg.7-00000002.vxtmp\0a.cfg\0", 29);
    const std::filesystem::path journal = kFolder / std::filesystem::path(kJournalFileName);
    files.files[journal] = "vokabix journal\n" + moves.substr(0, 29);  // no end: torn
    FileReplacement torn(files, kFolder);
    EXPECT_FALSE(files.Exists(journal));
    EXPECT_EQ(files.files.at(kFolder / "a.dic"), "old a");
    EXPECT_TRUE(files.Temporaries().empty());

    // The first recovery removed the temporaries along with the torn journal, so both are laid out
    // again.
    files.files[kFolder / "a.dic.7-00000001.vxtmp"] = "new a";
    files.files[kFolder / "a.cfg.7-00000002.vxtmp"] = "new cfg";
    files.files[journal] = "vokabix journal\n" + moves + "end\n";
    FileReplacement next(files, kFolder);
    EXPECT_FALSE(files.Exists(journal));
    EXPECT_EQ(files.files.at(kFolder / "a.dic"), "new a");
    EXPECT_EQ(files.files.at(kFolder / "a.cfg"), "new cfg");
    EXPECT_TRUE(files.Temporaries().empty());
}

}  // namespace
}  // namespace vokabix
