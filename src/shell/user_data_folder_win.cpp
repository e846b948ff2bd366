#include "shell/user_data_folder_win.h"

#include <windows.h>

#include <shlobj.h>

namespace vokabix {

std::filesystem::path UserDataFolder() {
    PWSTR folder = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder);
    std::filesystem::path path;
    if (SUCCEEDED(result)) {
        path = std::filesystem::path(folder) / L"Vokabix";
    }
    // Freed whether or not the call succeeded, as the call asks.
    ::CoTaskMemFree(folder);
    // The study list is written there without asking first.
    if (!path.empty()) {
        ::CreateDirectoryW(path.c_str(), nullptr);
    }
    return path;
}

}  // namespace vokabix
