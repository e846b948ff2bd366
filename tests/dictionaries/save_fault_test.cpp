/*
 * Runs saves on a fake file system while faults are injected, and checks that the folder holds
 * either the old contents or the new ones. ForEachFault takes the starting files, a save that
 * returns whether it succeeded, and a check that gets the files, the fault and that result. Each
 * check takes its snapshot first and only then makes another write, which must clear away
 * leftovers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "fault_loop.h"
#include "files/file_replacement.h"

namespace vokabix {
namespace {

using Files = std::map<std::string, std::string>;

const std::filesystem::path kFolder = "/dicts";

// A file that is absent gets a marker text, so that losing a file differs from leaving it empty.
Files Snapshot(const FakeFileSystem& files, std::initializer_list<const char*> names) {
    Files found;
    for (const char* name : names) {
        const auto file = files.files.find(kFolder / name);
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
    // This name is in none of the snapshots, so the extra write cannot disturb what they compare.
    ASSERT_TRUE(ReplaceFileContents(files, kFolder / "other.dic", "o=1\r\n"));
    EXPECT_TRUE(files.Temporaries().empty());
    EXPECT_FALSE(files.Exists(kFolder / std::filesystem::path(kJournalFileName)));
}

TEST(SaveFaults, DictionarySaveLeavesTheOldFileOrTheNewOne) {
    FakeFileSystem initial;
    initial.files[kFolder / "a.dic"] = "b=2\r\na=1\r\n";
    const Files before = Snapshot(initial, {"a.dic"});
    // The save also sorts the entries, which is how the new file can be told from the old one
    // though no translation changed.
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
            if (fault == Fault::Fail) {
                // After a plain failure the caller is still running, so the returned result must
                // match the file exactly. Otherwise either version will do, as long as it is
                // whole.
                EXPECT_EQ(seen, saved ? after : before);
                EXPECT_TRUE(files.Temporaries().empty());
            } else {
                EXPECT_TRUE(seen == before || seen == after) << seen.at("a.dic");
            }
            ExpectNoTemporariesAfterTheNextWrite(files);
        });
}

TEST(SaveFaults, SetEndLeavesTheOldOrderAndDictionariesOrTheNewOnes) {
    FakeFileSystem initial;
    initial.files[kFolder / "order"] = "a.dic\r\nb.dic\r\n";
    initial.files[kFolder / "a.dic"] = "w=old a\r\n";
    initial.files[kFolder / "b.dic"] = "w=old b\r\n";
    const auto names = {"order", "a.dic", "b.dic"};
    const Files before = Snapshot(initial, names);
    const Files after{
        {"order", "b.dic\r\na.dic\r\n"}, {"a.dic", "w=new a\r\n"}, {"b.dic", "w=new b\r\n"}};
    // Kept outside the save so that the check can read which files failed. A run cut short may not
    // have set it, so the check uses it only after a fault that was not a kill.
    SaveReport report;
    ForEachFault(
        initial,
        [&](FakeFileSystem& files) {
            DictionarySet set;
            set.Load(kFolder, files, nullptr);
            for (std::size_t i = 0; i < set.Count(); ++i) {
                Dictionary& dictionary = *set.At(i);
                // Index 0 is still a.dic here; the move comes after the edits, so a.dic gets "new
                // a" and then goes second in the order.
                dictionary.SetTranslation(*dictionary.Find(u"w"), i == 0 ? "new a" : "new b");
            }
            set.MoveDown(0);
            report = set.SaveAndClose();
            return report.Succeeded();
        },
        [&](FakeFileSystem& files, Fault fault, int, bool) {
            // Has to be read before the load below, which finishes a committed replacement. A
            // journal left behind means that load settles the files together, so the result must
            // be all old or all new even when the fault was not a kill.
            const bool journalLeft =
                files.Exists(kFolder / std::filesystem::path(kJournalFileName));
            LoadAsTheNextStart(files);
            const Files seen = Snapshot(files, names);
            if (fault == Fault::Kill || journalLeft) {
                EXPECT_TRUE(seen == before || seen == after)
                    << seen.at("order") << "|" << seen.at("a.dic") << "|" << seen.at("b.dic");
            } else {
                // A file that failed alone stays out; what the report calls saved is new.
                const auto failed = [&](const std::u16string& name) {
                    // The report lists dictionaries without their extension, so a.dic is looked up
                    // as "a".
                    return std::find(report.failedDictionaries.begin(),
                                     report.failedDictionaries.end(),
                                     name) != report.failedDictionaries.end();
                };
                EXPECT_EQ(seen.at("order"),
                          report.orderFileSaved ? after.at("order") : before.at("order"));
                EXPECT_EQ(seen.at("a.dic"), failed(u"a") ? before.at("a.dic") : after.at("a.dic"));
                EXPECT_EQ(seen.at("b.dic"), failed(u"b") ? before.at("b.dic") : after.at("b.dic"));
                EXPECT_TRUE(files.Temporaries().empty());
            }
            ExpectNoTemporariesAfterTheNextWrite(files);
        });
}

}  // namespace
}  // namespace vokabix
