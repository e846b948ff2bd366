/*
 * Checks that replacing a dictionary's .dic and .cfg is all or nothing, whatever file operation
 * fails. An in-memory file system starts with an old pair, the fault loop runs the import on it,
 * and a second callback reloads the folder and compares the pair with the old and new contents.
 * The expected new contents come from the writer's own functions, so the test is about the pair
 * staying matched, not about the format.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/fault_loop.h"
#include "files/file_replacement.h"
#include "import/dictionary_writer.h"

namespace vokabix {
namespace {

using Files = std::map<std::string, std::string>;

const std::filesystem::path kFolder = "/dicts";

Files Snapshot(const FakeFileSystem& files) {
    Files found;
    for (const char* name : {"words.dic", "words.cfg"}) {
        const auto file = files.files.find(kFolder / name);
        // A marker stands for an absent file, so that it differs from an empty one in the
        // comparison.
        found[name] = file == files.files.end() ? "<missing>" : file->second;
    }
    return found;
}

DictionaryBuilder NewWords() {
    DictionaryBuilder builder(1252);
    builder.Add({u"cat", {u"chat"}});
    builder.Add({u"dog", {u"chien"}});
    builder.Describe({u"New", {}, {}, {}});
    return builder;
}

// An 8-bit dictionary replaced by one in another code page: the new .dic under the old
// .cfg would read as the wrong characters.
TEST(ImportFaults, ForcedImportLeavesTheOldPairOrTheNewOne) {
    FakeFileSystem initial;
    initial.files[kFolder / "words.dic"] = "old=\xf1\xf2\xe0\xf0\xfb\xe9\r\n";
    initial.files[kFolder / "words.cfg"] = "title=Old\r\ncodepage=1251-1251\r\n";
    const Files before = Snapshot(initial);
    const DictionaryBuilder builder = NewWords();
    const Files after{{"words.dic", DicContents(builder)},
                      {"words.cfg", CfgContents(builder.Info(), 1252)}};
    const ImportTarget target{kFolder, u"words", {}, {}, true};
    ForEachFault(
        initial,
        [&](FakeFileSystem& files) {
            // The writer returns an error or nothing, so an empty result counts as imported.
            return !WriteImportedDictionary(builder, target, files).has_value();
        },
        [&](FakeFileSystem& files, Fault fault, int, bool imported) {
            // Looked up before Load, which may settle an interrupted replacement and take the
            // journal away.
            const bool journalLeft =
                files.Exists(kFolder / std::filesystem::path(kJournalFileName));
            DictionarySet set;
            set.Load(kFolder, files, nullptr);
            const Files seen = Snapshot(files);
            // After a kill or with a journal left, the reported result does not tell which pair
            // won; either is right, a mixture is not.
            if (fault == Fault::Kill || journalLeft) {
                EXPECT_TRUE(seen == before || seen == after)
                    << seen.at("words.dic") << "|" << seen.at("words.cfg");
            } else {
                EXPECT_EQ(seen, imported ? after : before);
                EXPECT_TRUE(files.Temporaries().empty());
            }
            // A later, unrelated replacement must still work and leave no temporary files, even
            // after a kill.
            ASSERT_TRUE(ReplaceFileContents(files, kFolder / "other.dic", "o=1\r\n"));
            EXPECT_TRUE(files.Temporaries().empty());
        });
}

}  // namespace
}  // namespace vokabix
