#include <windows.h>

#include "settings/registry_key_value_store_win.h"
#include "shell/log_folder_win.h"
#include "shell/program_lifetime.h"
#include "shell/vokabix_app_win.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    vokabix::RegistryKeyValueStore store(HKEY_CURRENT_USER, vokabix::kSettingsKey);
    // The application object reads the settings first and saves them after its other
    // parts are gone, also as a second copy that ends at once.
    vokabix::CVokabixApp app(store, vokabix::DiagnosticLogFolder());
    return vokabix::RunProgram(app);
}
