#pragma once

#include "diagnostics/diagnostic_log.h"
#include "settings/key_value_store.h"
#include "settings/settings.h"

namespace vokabix {

// The program's one Settings: loaded when created, saved when destroyed, so that an object
// created after it ends with the settings still to be written.
class SettingsRecord {
public:
    SettingsRecord(KeyValueStore& store, DiagnosticLog& log) : store_(store), log_(log) {
        settings.LoadSettings(store_);
    }
    SettingsRecord(const SettingsRecord&) = delete;
    SettingsRecord& operator=(const SettingsRecord&) = delete;
    ~SettingsRecord() { Save(); }

    // Writes every value; when the store could not write one, the log hears why.
    void Save() const;

    Settings settings;

private:
    KeyValueStore& store_;
    DiagnosticLog& log_;
};

}  // namespace vokabix
