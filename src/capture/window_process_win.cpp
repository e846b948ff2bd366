#include "capture/window_process_win.h"

#include <psapi.h>

#include "hooklib/hook_protocol.h"
#include "platform/kernel_handles_win.h"

namespace vokabix {
namespace {

constexpr DWORD kProcessReadRights = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;
constexpr DWORD kProcessNameBuffer = 260;

std::uint64_t StampOf(HANDLE process, DWORD processId) {
    FILETIME creation{};
    FILETIME exit{};
    FILETIME kernel{};
    FILETIME user{};
    if (!GetProcessTimes(process, &creation, &exit, &kernel, &user)) {
        return 0;
    }
    return hook::ProcessStamp(processId, creation.dwLowDateTime);
}

}  // namespace

WindowProcess ProcessOfWindow(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const UniqueKernelHandle process(OpenProcess(kProcessReadRights, FALSE, processId));
    if (!process) {
        return {};
    }
    wchar_t name[kProcessNameBuffer] = {};
    const DWORD length = GetModuleBaseNameW(process.get(), nullptr, name, kProcessNameBuffer);
    return {std::u16string(reinterpret_cast<const char16_t*>(name), length),
            StampOf(process.get(), processId)};
}

}  // namespace vokabix
