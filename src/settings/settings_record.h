#pragma once

#include "settings/key_value_store.h"
#include "settings/settings.h"

namespace vokabix {

// The program's one Settings: loaded when created, saved when destroyed, so that an object
// created after it ends with the settings still to be written.
class SettingsRecord {
public:
    explicit SettingsRecord(KeyValueStore& store) : store_(store) { settings.LoadSettings(store_); }
    SettingsRecord(const SettingsRecord&) = delete;
    SettingsRecord& operator=(const SettingsRecord&) = delete;
    ~SettingsRecord() { settings.SaveSettings(store_); }

    void Save() const { settings.SaveSettings(store_); }

    Settings settings;

private:
    KeyValueStore& store_;
};

}  // namespace vokabix
