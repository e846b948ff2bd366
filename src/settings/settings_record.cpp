#include "settings/settings_record.h"

#include <string>

#include "diagnostics/failure_reason.h"

namespace vokabix {

void SettingsRecord::Save() const {
    if (!settings.SaveSettings(store_)) {
        log_.Write("settings", "not saved" + WithReason(store_.LastWriteFailureText()));
    }
}

}  // namespace vokabix
