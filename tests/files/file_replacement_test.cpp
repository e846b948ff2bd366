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

const std::filesystem::path kJournal = kFolder / std::filesystem::path(kJournalFileName);

std::string Journal(std::initializer_list<std::string_view> names) {
    std::string text = "vokabix journal\n";
    for (const std::string_view name : names) {
        text += name;
        text += '\0';
    }
    return text + "end\n";
}

// A journal is followed only when it moves the folder's own temporaries of a writer no
// longer running over the targets they are named after; any other is set aside whole.
TEST(FileReplacement, JournalNamingAnythingButTheFolderTemporariesIsSetAsideUnfollowed) {
    const struct {
        const char* what;
        std::string journal;
    } cases[] = {
        {"another dictionary", Journal({"en-ru.dic", "ru-en.dic"})},
        {"an absolute path",
         Journal({"a.dic.7-00000001.vxtmp", "a.dic", "/elsewhere/important.txt", "moved.dic"})},
        {"a parent", Journal({"../a.dic.7-00000001.vxtmp", "../a.dic"})},
        {"another folder", Journal({"sub/a.dic.7-00000001.vxtmp", "sub/a.dic"})},
        {"a temporary over another target", Journal({"a.dic.7-00000001.vxtmp", "b.dic"})},
        {"a running writer's temporary", Journal({"b.dic.56-0000abcd.vxtmp", "b.dic"})},
        {"a torn journal", Journal({"a.dic.7-00000001.vxtmp", "a.dic"}).substr(0, 30)},
    };
    for (const auto& [what, journal] : cases) {
        SCOPED_TRACE(what);
        FakeFileSystem files;
        files.runningProcesses = {56};
        for (const char* name : {"en-ru.dic", "ru-en.dic", "a.dic", "b.dic", "sub/a.dic",
                                 "sub/a.dic.7-00000001.vxtmp", "b.dic.56-0000abcd.vxtmp"}) {
            files.files[kFolder / name] = name;
        }
        files.files["/a.dic"] = "outside";
        files.files["/a.dic.7-00000001.vxtmp"] = "outside new";
        files.files["/elsewhere/important.txt"] = "important";
        files.files[kFolder / "a.dic.7-00000001.vxtmp"] = "new a";
        files.files[kJournal] = journal;
        auto before = files.files;
        before.erase(kJournal);
        before.erase(kFolder / "a.dic.7-00000001.vxtmp");  // a dead writer's leftover

        const JournalOutcome outcome = FinishInterruptedReplacement(files, kFolder);
        ASSERT_TRUE(outcome.refusal.has_value());
        EXPECT_TRUE(outcome.clear);
        EXPECT_NE(outcome.refusal->find("vokabix.journal"), std::string::npos) << *outcome.refusal;
        EXPECT_FALSE(files.Exists(kJournal));
        const auto aside = files.ListFiles(kFolder, {u".refused"});
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(files.files.at(kFolder / aside.front()), journal);
        files.files.erase(kFolder / aside.front());
        FileReplacement next(files, kFolder);
        EXPECT_EQ(next.JournalRefusal(), std::nullopt);
        EXPECT_EQ(files.files, before);
    }
}

// Two writers of one folder: one starting while the other is between its moves waits for
// them to end, and never finishes the other's journal. A holder that keeps the lock for
// longer than any renames take is taken to be gone, its id given to another program: its
// journal is set aside unfollowed.
TEST(FileReplacement, WriterStartingDuringAnothersMovesNeitherFollowsNorReplacesItsJournal) {
    FakeFileSystem files;
    files.files[kFolder / "a.dic"] = "old a";
    files.files[kFolder / "a.cfg"] = "old cfg";
    files.files[kFolder / "b.dic"] = "old b";
    files.runningProcesses = {files.processId};
    FileReplacement first(files, kFolder);
    ASSERT_TRUE(first.Add(kFolder / "a.dic", "new a"));
    ASSERT_TRUE(first.Add(kFolder / "a.cfg", "new cfg"));
    // The first writer stops past its commit point, before its first move: the lock takes
    // three steps, the journal four and its rename one.
    files.killAtStep = files.steps + 9;
    EXPECT_FALSE(first.Commit());
    files.killAtStep = 0;
    ASSERT_TRUE(files.Exists(kJournal));
    ASSERT_TRUE(files.Exists(kFolder / std::filesystem::path(kLockFileName)));
    const auto frozen = files.files;
    // Once the first writer is gone its journal is finished and the other writes.
    files.processId = 200;
    files.runningProcesses.clear();
    ASSERT_TRUE(ReplaceFileContents(files, kFolder / "b.dic", "new b"));
    EXPECT_EQ(files.files.at(kFolder / "a.dic"), "new a");
    EXPECT_EQ(files.files.at(kFolder / "a.cfg"), "new cfg");
    EXPECT_EQ(files.files.at(kFolder / "b.dic"), "new b");
    EXPECT_FALSE(files.Exists(kFolder / std::filesystem::path(kLockFileName)));

    // Still running and holding the lock all along: after the wait its journal is set
    // aside, nothing of it moves, and the other writes.
    files.files = frozen;
    files.processId = 300;
    files.runningProcesses = {100};
    FileReplacement third(files, kFolder);
    ASSERT_TRUE(third.JournalRefusal().has_value());
    EXPECT_NE(third.JournalRefusal()->find("still running"), std::string::npos);
    ASSERT_TRUE(third.Add(kFolder / "b.dic", "new b"));
    ASSERT_TRUE(third.Commit());
    EXPECT_EQ(files.files.at(kFolder / "a.dic"), "old a");
    EXPECT_EQ(files.files.at(kFolder / "a.cfg"), "old cfg");
    EXPECT_EQ(files.files.at(kFolder / "b.dic"), "new b");
}

}  // namespace
}  // namespace vokabix
