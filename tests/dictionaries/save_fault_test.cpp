/*
 * Checks that a save interrupted at some step never leaves a damaged file. ForEachFault runs a
 * save on a fake file system with a fault in it, then hands the files, the kind of fault and the
 * save's result to a check. After a failed step the program lives on, so its result must match
 * what is on disk. After a kill there is no result to rely on, and each file need only be whole,
 * old or new. The checks then load or write again, as a later run would, and look for leftovers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "fault_loop.h"
#include "files/file_replacement.h"

namespace vokabix {
namespace {

using Files = std::map<std::string, std::string>;

const std::filesystem::path kFolder = "/dicts";

Files Snapshot(const FakeFileSystem& files, std::initializer_list<const char*> names) {
    Files found;
    for (const char* name : names) {
        const auto file = files.files.find(kFolder / name);
        // A lost file gets a value that no expected content equals, so it fails the comparison
        // under its own name.
        found[name] = file == files.files.end() ? "<missing>" : file->second;
    }
    return found;
}

// What the next start sees: it loads the set, which finishes a committed replacement.
void LoadAsTheNextStart(FakeFileSystem& files) {
    DictionarySet set;
    set.Load(kFolder, files, nullptr);
}

// The next write removes what killed writers left.
void ExpectNoTemporariesAfterTheNextWrite(FakeFileSystem& files) {
    // The write goes to a name that no test compares, so the cleanup it sets off is seen without
    // touching the files under test.
    ASSERT_TRUE(ReplaceFileContents(files, kFolder / "other.dic", "o=1\r\n"));
    EXPECT_TRUE(files.Temporaries().empty());
    EXPECT_FALSE(files.Exists(kFolder / std::filesystem::path(kJournalFileName)));
}

TEST(SaveFaults, DictionarySaveLeavesTheOldFileOrTheNewOne) {
    FakeFileSystem initial;
    // The entries are out of order on purpose. A save writes them sorted, so marking the
    // dictionary dirty is enough to make the new file differ from the old one, with no edit.
    initial.files[kFolder / "a.dic"] = "b=2\r\na=1\r\n";
    const Files before = Snapshot(initial, {"a.dic"});
    const Files after{{"a.dic", "a=1\r\nb=2\r\n"}};
    ForEachFault(
        initial,
        [](FakeFileSystem& files) {
            Dictionary dictionary;
            dictionary.Load(u"a", kFolder, files, nullptr);
            dictionary.MarkDirty();
            return dictionary.Close();
        },
        [&](FakeFileSystem& files, Fault fault, int, bool saved) {
            const Files seen = Snapshot(files, {"a.dic"});
            // A failed step must be cleaned up by the save itself, so no temporary may remain even
            // before the next write. A killed save cannot clean up, and its leftovers are left to
            // that write.
            if (fault == Fault::Fail) {
                EXPECT_EQ(seen, saved ? after : before);
                EXPECT_TRUE(files.Temporaries().empty());
            } else {
                EXPECT_TRUE(seen == before || seen == after) << seen.at("a.dic");
            }
            ExpectNoTemporariesAfterTheNextWrite(files);
        });
}

// The order and two dictionaries, all changed.
class SetSaveFaults : public testing::Test {
protected:
    const std::vector<const char*> names_{"order", "a.dic", "b.dic"};
    FakeFileSystem initial_;
    Files before_;
    // The lines of the order file are swapped because Edit moves the first dictionary down.
    const Files after_{
        {"order", "b.dic\r\na.dic\r\n"}, {"a.dic", "w=new a\r\n"}, {"b.dic", "w=new b\r\n"}};

    SetSaveFaults() {
        initial_.files[kFolder / "order"] = "a.dic\r\nb.dic\r\n";
        initial_.files[kFolder / "a.dic"] = "w=old a\r\n";
        initial_.files[kFolder / "b.dic"] = "w=old b\r\n";
        before_ = Seen(initial_);
    }

    Files Seen(const FakeFileSystem& files) const {
        Files found;
        for (const char* name : names_) {
            const auto file = files.files.find(kFolder / name);
            found[name] = file == files.files.end() ? "<missing>" : file->second;
        }
        return found;
    }

    // Leaves all three files with something to save. The translations are set before the move
    // because the loop tells the dictionaries apart by place: index 0 is a only while the loaded
    // order a, b holds. Moving first would give b the text meant for a.
    static void Edit(DictionarySet& set, FakeFileSystem& files) {
        set.Load(kFolder, files, nullptr);
        for (std::size_t i = 0; i < set.Count(); ++i) {
            Dictionary& dictionary = *set.At(i);
            dictionary.SetTranslation(*dictionary.Find(u"w"), i == 0 ? "new a" : "new b");
        }
        set.MoveDown(0);
    }

    // After a kill each file is whole, old or new; the next start loads what is there.
    void ExpectEachFileOldOrNew(const Files& seen) const {
        // Files are judged one by one, not as a set: a kill between two of them may leave a new
        // a.dic beside an old order file.
        for (const char* name : names_) {
            EXPECT_TRUE(seen.at(name) == before_.at(name) || seen.at(name) == after_.at(name))
                << name << ": " << seen.at(name);
        }
    }

    // What the report does not name is new on disk; what it names is old.
    void ExpectTheReportTellsWhatIsOld(const SaveReport& report, const Files& seen) const {
        // Searches the report by dictionary name, which has no .dic extension, unlike the file
        // names in the snapshot.
        const auto failed = [&](const std::u16string& name) {
            return std::any_of(report.failedDictionaries.begin(), report.failedDictionaries.end(),
                               [&](const DictionarySaveFailure& f) { return f.name == name; });
        };
        EXPECT_EQ(seen.at("order"),
                  report.OrderFileSaved() ? after_.at("order") : before_.at("order"));
        EXPECT_EQ(seen.at("a.dic"), failed(u"a") ? before_.at("a.dic") : after_.at("a.dic"));
        EXPECT_EQ(seen.at("b.dic"), failed(u"b") ? before_.at("b.dic") : after_.at("b.dic"));
        for (const DictionarySaveFailure& failure : report.failedDictionaries) {
            EXPECT_EQ(failure.reason, FileFailure::AccessDenied);
        }
    }
};

TEST_F(SetSaveFaults, SaveAndCloseLeavesEachFileOldOrNewAndReportsEveryOldOne) {
    // Kept outside the save step because the set is destroyed when that step returns, and the
    // check still needs the report.
    SaveReport report;
    ForEachFault(
        initial_,
        [&](FakeFileSystem& files) {
            DictionarySet set;
            Edit(set, files);
            report = set.SaveAndClose();
            return report.Succeeded();
        },
        [&](FakeFileSystem& files, Fault fault, int, bool saved) {
            // Looked up before the next start is simulated, since that load may itself finish and
            // remove a journal. Even a kill must leave none here.
            const bool journalLeft =
                files.Exists(kFolder / std::filesystem::path(kJournalFileName));
            EXPECT_FALSE(journalLeft);
            LoadAsTheNextStart(files);
            const Files seen = Seen(files);
            // The report is not consulted after a kill, as the save may have stopped before
            // returning one.
            if (fault == Fault::Kill) {
                ExpectEachFileOldOrNew(seen);
            } else if (saved) {
                // A failed step of the folder lock's own is taken again: the save is whole.
                EXPECT_EQ(seen, after_) << "a failed step must be reported";
            } else {
                ExpectTheReportTellsWhatIsOld(report, seen);
                EXPECT_TRUE(files.Temporaries().empty());
            }
            ExpectNoTemporariesAfterTheNextWrite(files);
        });
}

// While the program runs a failed write, flush or rename of any file, the order among them,
// is reported, loses nothing in memory, and the next save writes it.
TEST_F(SetSaveFaults, SaveChangesReportsEveryFailureAndTheNextSaveCompletesIt) {
    // Outlives the save step so that the check can go on using the same set, as a running program
    // would, and save it a second time.
    std::unique_ptr<DictionarySet> set;
    SaveReport report;
    ForEachFault(
        initial_,
        [&](FakeFileSystem& files) {
            set = std::make_unique<DictionarySet>();
            Edit(*set, files);
            report = set->SaveChanges();
            return report.Succeeded();
        },
        [&](FakeFileSystem& files, Fault fault, int, bool saved) {
            if (fault == Fault::Kill) {
                // The killed program's memory is dropped before the next start, so what is loaded
                // comes from the files alone.
                set.reset();
                LoadAsTheNextStart(files);
                ExpectEachFileOldOrNew(Seen(files));
                return;
            }
            if (saved) {
                // A failed step of the folder lock's own is taken again: the save is whole.
                EXPECT_EQ(Seen(files), after_) << "a failed step must be reported";
                EXPECT_FALSE(set->HasUnsavedChanges());
                return;
            }
            ExpectTheReportTellsWhatIsOld(report, Seen(files));
            // After a failure the set must still count as changed, or the retry would have nothing
            // to write. The retry gets no new edits, so reaching the full new contents shows that
            // the failed save kept them all.
            EXPECT_TRUE(set->HasUnsavedChanges());
            EXPECT_TRUE(set->SaveChanges().Succeeded());
            EXPECT_EQ(Seen(files), after_);
            EXPECT_FALSE(set->HasUnsavedChanges());
            // Place 0 is now b, moved up by Edit, so this checks both the order and the
            // translation held in memory.
            EXPECT_EQ(set->At(0)->TranslationText(*set->At(0)->Find(u"w"), u""), u"new b");
            set.reset();
            ExpectNoTemporariesAfterTheNextWrite(files);
        });
}

}  // namespace
}  // namespace vokabix
