/*
 * Hands a target to the Windows shell, trying Internet Explorer first when that is asked for and
 * registered, and otherwise the default handler.
 */
#include "windows/open_url_win.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include <string_view>

namespace vokabix {
namespace {

bool Succeeded(HINSTANCE result) {
    // The handle is really a number; ShellExecuteW reports success with values above 32.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

bool BrowserCommandIsInternetExplorer() {
    wchar_t command[260] = {};
    // The size is in bytes, 520 for 260 characters.
    DWORD size = sizeof(command);
    if (::SHGetValueW(HKEY_CLASSES_ROOT, L"http\\shell\\open\\command", nullptr, nullptr, command,
                      &size) != ERROR_SUCCESS) {
        return false;
    }
    // Registry strings may lack a terminator, so the last character is set to end the search
    // inside the buffer.
    command[259] = L'\0';
    return std::wstring_view(command).find(L"iexplore.exe") != std::wstring_view::npos;
}

}  // namespace

bool OpenUrl(const std::wstring& target, bool preferBrowserExe) {
    if (preferBrowserExe && BrowserCommandIsInternetExplorer() &&
        Succeeded(::ShellExecuteW(nullptr, L"open", L"iexplore.exe", target.c_str(), nullptr,
                                  SW_SHOWNORMAL))) {
        return true;
    }
    return Succeeded(
        ::ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
}

}  // namespace vokabix
