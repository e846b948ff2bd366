/*
 * Keeps the program's autostart entry as one value under the current user's Run key. All three
 * operations address the same key and value name, so they have to change together.
 */
#include "windows/run_key_startup_entry_win.h"

#include <windows.h>

#include <shlwapi.h>

#include <string>

namespace vokabix {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kValueName[] = L"Vokabix";

std::u16string ProgramPath() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    // GetModuleFileNameW returns 0 on failure and the buffer size when it cuts the path. Both give
    // an empty string here, and Write then leaves the registry as it was.
    return std::u16string(path, path + (length < MAX_PATH ? length : 0));
}

}  // namespace

bool RunKeyStartupEntry::IsPresent() const {
    wchar_t value[260] = {};
    DWORD size = sizeof(value);
    return ::SHGetValueW(HKEY_CURRENT_USER, kRunKey, kValueName, nullptr, value, &size) ==
           ERROR_SUCCESS;
}

void RunKeyStartupEntry::Write() {
    const std::u16string path = ProgramPath();
    if (path.empty()) {
        return;
    }
    const std::u16string command = StartupCommand(path);
    ::SHSetValueW(HKEY_CURRENT_USER, kRunKey, kValueName, REG_SZ, command.data(),
                  static_cast<DWORD>(command.size() * sizeof(char16_t)));
}

void RunKeyStartupEntry::Remove() {
    ::SHDeleteValueW(HKEY_CURRENT_USER, kRunKey, kValueName);
}

}  // namespace vokabix
