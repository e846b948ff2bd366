#include "shell/log_folder_win.h"

#include <windows.h>

#include <shlobj.h>

namespace vokabix {

std::filesystem::path DiagnosticLogFolder() {
    PWSTR localAppData = nullptr;
    const HRESULT found = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &localAppData);
    std::filesystem::path folder;
    if (SUCCEEDED(found) && localAppData != nullptr) {
        folder = std::filesystem::path(localAppData) / L"Vokabix";
    }
    ::CoTaskMemFree(localAppData);
    if (folder.empty()) {
        return folder;
    }
    if (!::CreateDirectoryW(folder.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
        return {};
    }
    return folder;
}

}  // namespace vokabix
