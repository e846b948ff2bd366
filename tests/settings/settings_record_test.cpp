/*
 * Checks that a settings record loads its settings when created and saves them on request and
 * again when destroyed. An in-memory store with a journal shows the order of reads and writes, and
 * an INI store over a fake file makes saves fail so that the log lines can be compared. Inner
 * blocks end the record's life early, which lets a test look at what the destructor did.
 */
#include "settings/settings_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/recording_log.h"
#include "fake_ini_file.h"
#include "settings/in_memory_key_value_store.h"
#include "settings/ini_key_value_store.h"
#include "settings/value_bytes.h"

namespace vokabix {
namespace {

using Access = InMemoryKeyValueStore::Access;

TEST(SettingsRecord, LoadsWhenCreatedAndSavesChangesWhenDestroyed) {
    InMemoryKeyValueStore store;
    RecordingLog log;
    store.SetDword(u"ToolTipFontSize", 19);
    {
        SettingsRecord record(store, log);
        EXPECT_EQ(record.settings.ToolTipFontSize, 19);
        ASSERT_FALSE(store.Journal().empty());
        // Creating the record may only read; a write here would touch the store before anything
        // was changed.
        for (const auto& call : store.Journal()) {
            EXPECT_EQ(call.access, Access::Read);
        }
        record.settings.DictIsOn = 0;
        // The change lives in the record alone until a save.
        EXPECT_FALSE(store.Values().contains(u"DictIsOn"));
    }
    EXPECT_EQ(store.Journal().back().access, Access::Write);
    EXPECT_EQ(store.Values().at(u"DictIsOn").bytes, DwordBytes(0));
    EXPECT_EQ(store.Values().at(u"ToolTipFontSize").bytes, DwordBytes(19));
    EXPECT_TRUE(log.lines.empty());
}

TEST(SettingsRecord, SaveWritesAtOnce) {
    InMemoryKeyValueStore store;
    RecordingLog log;
    // Declared after the store and the log, so it is destroyed before them and its final save can
    // still use both.
    SettingsRecord record(store, log);
    record.settings.WordsLog = 1;
    record.Save();
    EXPECT_EQ(store.Values().at(u"WordsLog").bytes, DwordBytes(1));
}

// A settings file that cannot be replaced (a read-only folder, a full disk): each save
// that fails, the one at the end included, tells the log why, in the file system's words
// where it gave them.
struct FailedSaveCase {
    const char* what;
    bool failReplace;
    std::string reason;
    std::string line;  // empty: none
};

class SettingsRecordFailedSave : public testing::TestWithParam<FailedSaveCase> {};

TEST_P(SettingsRecordFailedSave, IsLoggedWithTheReason) {
    const FailedSaveCase& test = GetParam();
    FakeIniFile file;
    file.failReplace = test.failReplace;
    file.failureText = test.reason;
    IniKeyValueStore store(file);
    RecordingLog log;
    // What the log must hold after the explicit save: one line if it failed, none if it was
    // written.
    const std::vector<std::string> once =
        test.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{test.line};
    {
        SettingsRecord record(store, log);
        record.settings.WordsLog = 1;
        record.Save();
        EXPECT_EQ(log.lines, once) << test.what;
    }
    // The destructor saves again and fails in the same way, so the same line is logged a second
    // time. For the written case both lists are empty.
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(log.lines, twice) << test.what << ", at the end";
}

// The first case has a reason set although nothing fails, and none of it may reach the log. With
// no reason given, the message ends without parentheses.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsRecordFailedSave,
                         testing::Values(FailedSaveCase{"written", false, "Access is denied", ""},
                                         FailedSaveCase{"refused, with the reason", true,
                                                        "Access is denied",
                                                        "settings: not saved (Access is denied)"},
                                         FailedSaveCase{"refused, the system saying nothing", true,
                                                        "", "settings: not saved"}));

}  // namespace
}  // namespace vokabix
