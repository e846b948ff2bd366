#include "windows/link_win.h"

#include <commctrl.h>

#include <vector>

#include "platform/subclass_dispatch_win.h"
#include "platform/wide_text_win.h"
#include "resources/resource_ids.h"
#include "windows/open_url_win.h"

namespace vokabix {
namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr COLORREF kLinkColor = RGB(0, 0, 0xFF);

}  // namespace

CLink::~CLink() {
    Detach();
}

bool CLink::Attach(HWND control) noexcept {
    Detach();
    if (control == nullptr || !::SetWindowSubclass(control, &CLink::SubclassProc, kSubclassId,
                                                   reinterpret_cast<DWORD_PTR>(this))) {
        return false;
    }
    control_ = control;
    return true;
}

void CLink::Detach() noexcept {
    if (control_ != nullptr) {
        ::RemoveWindowSubclass(control_, &CLink::SubclassProc, kSubclassId);
        control_ = nullptr;
    }
}

std::u16string CLink::ShownText() const {
    std::vector<wchar_t> buffer(static_cast<std::size_t>(::GetWindowTextLengthW(control_)) + 1);
    const int length = ::GetWindowTextW(control_, buffer.data(), static_cast<int>(buffer.size()));
    return std::u16string(buffer.data(), buffer.data() + (length > 0 ? length : 0));
}

// The control's own font with an underline, made again when the font changes (a new DPI).
HFONT CLink::UnderlinedFont() {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(control_, WM_GETFONT, 0, 0));
    if (font != underlinedFrom_ || !underlined_) {
        LOGFONTW look{};
        ::GetObjectW(font != nullptr ? font : ::GetStockObject(DEFAULT_GUI_FONT), sizeof(look),
                     &look);
        look.lfUnderline = TRUE;
        underlined_.reset(::CreateFontIndirectW(&look));
        underlinedFrom_ = font;
    }
    return underlined_.get();
}

void CLink::Paint() {
    PAINTSTRUCT paint{};
    const HDC dc = ::BeginPaint(control_, &paint);
    RECT client{};
    ::GetClientRect(control_, &client);
    // The dialog's background under the transparent text.
    const auto background = reinterpret_cast<HBRUSH>(
        ::SendMessageW(::GetParent(control_), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(control_)));
    ::FillRect(dc, &client, background != nullptr ? background : ::GetSysColorBrush(COLOR_BTNFACE));
    {
        const SelectObjectScope font(dc, UnderlinedFont());
        const TextLookScope look(dc, kLinkColor, TRANSPARENT);
        const std::wstring wide = Wide(ShownText());
        ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &client,
                    DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    ::EndPaint(control_, &paint);
}

LRESULT CLink::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SETCURSOR:
            ::SetCursor(
                ::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_HAND_POINTER)));
            return TRUE;
        case WM_LBUTTONDOWN: {
            const std::u16string& target = target_.OnClick(ShownText());
            OpenUrl(Wide(target), preferBrowserExe_ != 0);
            return ::DefSubclassProc(control_, message, wParam, lParam);
        }
        case WM_NCDESTROY: {
            const HWND control = control_;
            Detach();
            return ::DefSubclassProc(control, message, wParam, lParam);
        }
        default:
            return ::DefSubclassProc(control_, message, wParam, lParam);
    }
}

LRESULT CALLBACK CLink::SubclassProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self) noexcept {
    return DispatchToSubclassObject(control, message, wParam, lParam, self, &CLink::OnMessage);
}

}  // namespace vokabix
