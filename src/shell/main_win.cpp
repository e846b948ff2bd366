#include <windows.h>

#include "settings/ini_key_value_store.h"
#include "settings/registry_key_value_store_win.h"
#include "shell/log_folder_win.h"
#include "shell/program_lifetime.h"
#include "shell/program_place.h"
#include "shell/settings_file.h"
#include "shell/user_data_folder_win.h"
#include "shell/vokabix_app_win.h"

namespace {

int RunWith(vokabix::KeyValueStore& store, const vokabix::ProgramPlace& place) {
    // A portable copy keeps its log beside it too.
    const std::filesystem::path logFolder =
        place.portable ? place.dataFolder : vokabix::DiagnosticLogFolder();
    // The application object reads the settings first and saves them after its other
    // parts are gone, also as a second copy that ends at once.
    vokabix::CVokabixApp app(store, vokabix::RealFileSystem(), place, logFolder);
    return vokabix::RunProgram(app);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace vokabix;
    const ProgramPlace place =
        LocateProgramPlace(RealFileSystem(), ProgramFolder(), UserDataFolder());
    if (place.portable) {
        SettingsFile file(RealFileSystem(), ProgramFolder() / kPortableSettingsName);
        IniKeyValueStore store(file);
        return RunWith(store, place);
    }
    RegistryKeyValueStore store(HKEY_CURRENT_USER, kSettingsKey);
    return RunWith(store, place);
}
