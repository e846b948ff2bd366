#include <windows.h>

#include "shell/program_lifetime.h"
#include "settings/settings_record.h"
#include "settings/registry_key_value_store_win.h"
#include "shell/vokabix_app_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    vokabix::RegistryKeyValueStore store(HKEY_CURRENT_USER, vokabix::kSettingsKey);
    // Created before the application object and saved after it is gone, also by a second
    // copy that ends at once.
    vokabix::SettingsRecord record(store);
    vokabix::CVokabixApp app(record);
    return vokabix::RunProgram(app);
}
