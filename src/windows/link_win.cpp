/*
 * Paints a static control as an underlined link and opens its target on a click. OnMessage handles
 * painting, the cursor and the left button, and leaves the rest to the default handling. Both
 * painting and clicking read the control's current text through ShownText, while the underlined
 * font is kept between paints.
 */
#include "windows/link_win.h"

#include <commctrl.h>

#include <vector>

#include "platform/wide_text_win.h"
#include "resources/resource_ids.h"
#include "windows/open_url_win.h"

namespace vokabix {
namespace {

constexpr COLORREF kLinkColor = RGB(0, 0, 0xFF);

}  // namespace

std::u16string CLink::ShownText() const {
    // One more for the terminating null. The reported length may exceed the real one, so the
    // string is cut to what was actually copied.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(::GetWindowTextLengthW(Control())) + 1);
    const int length = ::GetWindowTextW(Control(), buffer.data(), static_cast<int>(buffer.size()));
    return std::u16string(buffer.data(), buffer.data() + (length > 0 ? length : 0));
}

// The control's own font with an underline, made again when the font changes (a new DPI).
HFONT CLink::UnderlinedFont() {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(Control(), WM_GETFONT, 0, 0));
    // The second test matters on the first call: a control without a font of its own gives null,
    // which equals the initial underlinedFrom_.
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
    // BeginPaint also validates the update region; without it WM_PAINT would keep coming.
    const HDC dc = ::BeginPaint(Control(), &paint);
    RECT client{};
    ::GetClientRect(Control(), &client);
    // The dialog's background under the transparent text.
    const auto background = reinterpret_cast<HBRUSH>(
        ::SendMessageW(::GetParent(Control()), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(Control())));
    ::FillRect(dc, &client, background != nullptr ? background : ::GetSysColorBrush(COLOR_BTNFACE));
    {
        // The inner block ends both scopes before EndPaint gives up the device context.
        const SelectObjectScope font(dc, UnderlinedFont());
        const TextLookScope look(dc, kLinkColor, TRANSPARENT);
        // DT_NOPREFIX makes an ampersand in an address appear as such instead of underlining the
        // next character.
        const std::wstring wide = Wide(ShownText());
        ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &client,
                    DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    ::EndPaint(Control(), &paint);
}

LRESULT CLink::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_SETCURSOR:
            ::SetCursor(
                ::LoadCursorW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDC_HAND_POINTER)));
            // TRUE ends the cursor handling, so the hand is not replaced by the default pointer.
            return TRUE;
        case WM_LBUTTONDOWN: {
            // The reference points into target_, so it stays valid through the call below.
            const std::u16string& target = target_.OnClick(ShownText());
            OpenUrl(Wide(target), preferBrowserExe_ != 0);
            return DefaultHandling(message, wParam, lParam);
        }
        default:
            return DefaultHandling(message, wParam, lParam);
    }
}

}  // namespace vokabix
