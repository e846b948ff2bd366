#include "platform/subclassed_control_win.h"

#include <commctrl.h>

namespace vokabix {
namespace {

// The id is the same for all objects, so a control takes one at a time: attaching a second would
// replace the first one's address.
constexpr UINT_PTR kSubclassId = 1;

}  // namespace

CSubclassedControl::~CSubclassedControl() {
    Detach();
}

bool CSubclassedControl::Attach(HWND control) noexcept {
    // Lets go of the earlier control first, so a failed attach leaves the object with none.
    Detach();
    if (control == nullptr ||
        !::SetWindowSubclass(control, &CSubclassedControl::SubclassProc, kSubclassId,
                             reinterpret_cast<DWORD_PTR>(this))) {
        return false;
    }
    control_ = control;
    return true;
}

void CSubclassedControl::Detach() noexcept {
    if (control_ != nullptr) {
        ::RemoveWindowSubclass(control_, &CSubclassedControl::SubclassProc, kSubclassId);
        control_ = nullptr;
    }
}

LRESULT CSubclassedControl::DefaultHandling(UINT message, WPARAM wParam,
                                            LPARAM lParam) const noexcept {
    return ::DefSubclassProc(control_, message, wParam, lParam);
}

LRESULT CALLBACK CSubclassedControl::SubclassProc(HWND control, UINT message, WPARAM wParam,
                                                  LPARAM lParam, UINT_PTR,
                                                  DWORD_PTR self) noexcept {
    auto* object = reinterpret_cast<CSubclassedControl*>(self);
    if (message == WM_NCDESTROY) {
        object->Detach();
        return ::DefSubclassProc(control, message, wParam, lParam);
    }
    try {
        return object->OnMessage(message, wParam, lParam);
    } catch (...) {
        LogHandlerFailure(object->log_, "control", message);
        return ::DefSubclassProc(control, message, wParam, lParam);
    }
}

}  // namespace vokabix
