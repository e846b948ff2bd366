#include "capture/hook_win.h"

namespace vokabix {

bool CHook::Create() noexcept {
    return CreateWindowOfClass(L"VokabixCapture", WS_POPUP, 0, L"", RECT{0, 0, 10, 10}, nullptr);
}

}  // namespace vokabix
