/*
 * Checks that SettingsRecord ties the settings to its own lifetime: it loads them from the store
 * when constructed and writes them back when destroyed, or earlier through Save. The store's
 * journal of calls and its current values show when each access happens.
 */
#include "settings/settings_record.h"

#include <gtest/gtest.h>

#include "settings/in_memory_key_value_store.h"
#include "settings/value_bytes.h"

namespace vokabix {
namespace {

using Access = InMemoryKeyValueStore::Access;

TEST(SettingsRecord, LoadsWhenCreatedAndSavesChangesWhenDestroyed) {
    InMemoryKeyValueStore store;
    store.SetDword(u"ToolTipFontSize", 19);
    {
        SettingsRecord record(store);
        EXPECT_EQ(record.settings.ToolTipFontSize, 19);
        ASSERT_FALSE(store.Journal().empty());
        // Construction may only read; a write here would change the store before anything was
        // edited.
        for (const auto& call : store.Journal()) {
            EXPECT_EQ(call.access, Access::Read);
        }
        record.settings.DictIsOn = 0;
        // The edit lives in memory alone until the record is destroyed.
        EXPECT_FALSE(store.Values().contains(u"DictIsOn"));
    }
    EXPECT_EQ(store.Journal().back().access, Access::Write);
    EXPECT_EQ(store.Values().at(u"DictIsOn").bytes, DwordBytes(0));
    EXPECT_EQ(store.Values().at(u"ToolTipFontSize").bytes, DwordBytes(19));
}

TEST(SettingsRecord, SaveWritesAtOnce) {
    InMemoryKeyValueStore store;
    SettingsRecord record(store);
    record.settings.WordsLog = 1;
    record.Save();
    EXPECT_EQ(store.Values().at(u"WordsLog").bytes, DwordBytes(1));
}

}  // namespace
}  // namespace vokabix
