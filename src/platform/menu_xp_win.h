#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "dpi/dpi_scale.h"
#include "platform/gdi_handles_win.h"
#include "platform/user_handles_win.h"

namespace vokabix {

// Colours of the owner-drawn menu, 0x00BBGGRR.
struct MenuXPColors {
    COLORREF background = 0xF7F8F9;
    COLORREF iconColumn = 0xC8D0D4;
    COLORREF highlight = 0xFF9966;
    COLORREF text = 0x000000;
};

// A pop-up menu drawn by its owner window in the icon-column style: the icons (16 by 16 at
// 96 DPI) in a column of their own, the text in the system menu font with the Cyrillic
// character set, the default item in bold; everything sized for the DPI of the monitor it
// opens on. The icons stay the caller's.
class CMenuXP {
public:
    CMenuXP();

    bool CreatePopup() noexcept;
    void AppendItem(UINT id, std::wstring text, HICON icon);
    void AppendSeparator();
    void SetItemText(UINT id, std::wstring text);
    std::wstring ItemText(UINT id) const;
    void SetItemIcon(UINT id, HICON icon) noexcept;
    void SetDefaultItem(UINT id) noexcept;
    // Sizes, fonts and the icon size for the monitor the menu opens on next.
    void SetDpi(int dpi);
    int Dpi() const noexcept { return dpi_; }
    int IconSize() const noexcept;
    HMENU Handle() const noexcept { return menu_.get(); }

    // For the owner's WM_MEASUREITEM and WM_DRAWITEM; false for items not of this menu.
    bool MeasureItem(HWND owner, MEASUREITEMSTRUCT& measure) const noexcept;
    bool DrawItem(const DRAWITEMSTRUCT& draw) const noexcept;

private:
    struct Item {
        UINT id = 0;
        std::wstring text;
        HICON icon = nullptr;
        bool separator = false;
    };

    Item* Find(UINT id) const noexcept;
    int Scaled(int length) const noexcept;
    const Item* OwnItem(ULONG_PTR data) const noexcept;
    void DrawText(HDC dc, const Item& item, RECT area, bool isDefault) const noexcept;

    MenuXPColors colors_;
    std::vector<std::unique_ptr<Item>> items_;
    UniqueMenu menu_;
    UniqueFont font_;
    UniqueFont defaultFont_;
    // Some faces draw their bold like the regular weight (Wine's Tahoma at sizes without
    // embedded bitmaps): the default item's text is then struck twice, a pixel apart.
    bool overstrikeBold_ = false;
    UINT defaultId_ = 0;
    int dpi_ = kBaseDpi;
};

}  // namespace vokabix
