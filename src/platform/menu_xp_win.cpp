/*
 * Builds a pop-up menu whose items are owner-drawn. The Append methods, which need the menu made
 * by CreatePopup, give the system the address of a heap Item as item data. That address comes back
 * in WM_MEASUREITEM and WM_DRAWITEM, which the owner window forwards to MeasureItem and DrawItem,
 * and is looked up in items_. Measuring and drawing share one layout of icon column, gap and text,
 * so a change to one needs the same change in the other.
 */
#include "platform/menu_xp_win.h"

#include <algorithm>

namespace vokabix {
namespace {

constexpr int kIconColumnWidth = 24;
constexpr int kIconSize = 16;
constexpr int kTextGap = 8;
constexpr int kRightMargin = 24;
constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 7;

// Takes face and size from the user's menu settings. When these cannot be read the result is
// empty, and text then appears in whatever font the DC holds.
UniqueFont CreateMenuFont(bool bold) noexcept {
    NONCLIENTMETRICSW metrics{};
    // The system checks the size before it fills the structure, so it is set first.
    metrics.cbSize = sizeof(metrics);
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        return UniqueFont();
    }
    LOGFONTW face = metrics.lfMenuFont;
    face.lfCharSet = RUSSIAN_CHARSET;
    if (bold) {
        face.lfWeight = FW_BOLD;
    }
    return UniqueFont(::CreateFontIndirectW(&face));
}

void Fill(HDC dc, RECT area, COLORREF color) noexcept {
    const UniqueBrush brush(::CreateSolidBrush(color));
    ::FillRect(dc, &area, brush.get());
}

}  // namespace

CMenuXP::CMenuXP() : font_(CreateMenuFont(false)), defaultFont_(CreateMenuFont(true)) {}

bool CMenuXP::CreatePopup() noexcept {
    menu_.reset(::CreatePopupMenu());
    return static_cast<bool>(menu_);
}

void CMenuXP::AppendItem(UINT id, std::wstring text, HICON icon) {
    // The menu keeps the Item's address, so the Item has its own allocation: when items_ grows,
    // only the pointers move.
    auto item = std::make_unique<Item>(Item{id, std::move(text), icon, false});
    ::AppendMenuW(menu_.get(), MF_OWNERDRAW, id, reinterpret_cast<const wchar_t*>(item.get()));
    items_.push_back(std::move(item));
}

void CMenuXP::AppendSeparator() {
    auto item = std::make_unique<Item>(Item{0, {}, nullptr, true});
    ::AppendMenuW(menu_.get(), MF_OWNERDRAW | MF_SEPARATOR, 0,
                  reinterpret_cast<const wchar_t*>(item.get()));
    items_.push_back(std::move(item));
}

void CMenuXP::SetItemText(UINT id, std::wstring text) {
    for (const auto& item : items_) {
        if (!item->separator && item->id == id) {
            // The text changes in place, so the address held by the menu stays valid. An unknown
            // id changes nothing.
            item->text = std::move(text);
            // Modifying the item makes the menu measure it again.
            ::ModifyMenuW(menu_.get(), id, MF_BYCOMMAND | MF_OWNERDRAW, id,
                          reinterpret_cast<const wchar_t*>(item.get()));
            return;
        }
    }
}

std::wstring CMenuXP::ItemText(UINT id) const {
    const Item* item = Find(id);
    return item != nullptr ? item->text : std::wstring();
}

void CMenuXP::SetDefaultItem(UINT id) noexcept {
    // The id is kept here to choose the bold font, since the system does not draw these items.
    // FALSE below means that an id is given, not a position.
    defaultId_ = id;
    ::SetMenuDefaultItem(menu_.get(), id, FALSE);
}

const CMenuXP::Item* CMenuXP::Find(UINT id) const noexcept {
    for (const auto& item : items_) {
        if (!item->separator && item->id == id) {
            return item.get();
        }
    }
    return nullptr;
}

// Only compares addresses and never follows the data, because the owner may forward items that
// belong to another menu or hold something else.
const CMenuXP::Item* CMenuXP::OwnItem(ULONG_PTR data) const noexcept {
    for (const auto& item : items_) {
        if (reinterpret_cast<ULONG_PTR>(item.get()) == data) {
            return item.get();
        }
    }
    return nullptr;
}

bool CMenuXP::MeasureItem(HWND owner, MEASUREITEMSTRUCT& measure) const noexcept {
    if (measure.CtlType != ODT_MENU) {
        return false;
    }
    const Item* item = OwnItem(measure.itemData);
    if (item == nullptr) {
        return false;
    }
    if (item->separator) {
        // A menu is as wide as its widest item, so a separator needs no more than a token width.
        measure.itemWidth = kIconColumnWidth;
        measure.itemHeight = kSeparatorHeight;
        return true;
    }
    const WindowDc dc(owner);
    // Has to be the font DrawText will select, or the wider bold text of the default item would be
    // cut off.
    const SelectObjectScope font(dc.get(),
                                 item->id == defaultId_ ? defaultFont_.get() : font_.get());
    // For a text 100 pixels wide and a check mark of 15, the width below is 24 + 8 + 100 + 24 - 15
    // = 141, which the system brings back to 156.
    SIZE extent{};
    ::GetTextExtentPoint32W(dc.get(), item->text.c_str(), static_cast<int>(item->text.size()),
                            &extent);
    // The system adds the width of a check mark to every owner-drawn item.
    measure.itemWidth =
        static_cast<UINT>(std::max<LONG>(0, kIconColumnWidth + kTextGap + extent.cx + kRightMargin -
                                                ::GetSystemMetrics(SM_CXMENUCHECK)));
    // A text 15 high gets the minimum of 22, since 15 + 6 is only 21; one 20 high gets 26.
    measure.itemHeight = static_cast<UINT>(std::max<LONG>(kItemHeight, extent.cy + 6));
    return true;
}

bool CMenuXP::DrawItem(const DRAWITEMSTRUCT& draw) const noexcept {
    if (draw.CtlType != ODT_MENU) {
        return false;
    }
    const Item* item = OwnItem(draw.itemData);
    if (item == nullptr) {
        return false;
    }
    const HDC dc = draw.hDC;
    const RECT whole = draw.rcItem;
    RECT column = whole;
    column.right = column.left + kIconColumnWidth;
    RECT textArea = whole;
    textArea.left = column.right;

    if (item->separator) {
        Fill(dc, column, colors_.iconColumn);
        Fill(dc, textArea, colors_.background);
        RECT line = textArea;
        line.left += kTextGap;
        // In a separator from 40 to 47 the line lies at 43, with three pixels above it and three
        // below.
        line.top = (whole.top + whole.bottom) / 2;
        line.bottom = line.top + 1;
        Fill(dc, line, colors_.iconColumn);
        return true;
    }
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    // The highlight covers the icon column too. Either way the whole item is painted, so nothing
    // of its former state shows through.
    if (selected) {
        Fill(dc, whole, colors_.highlight);
    } else {
        Fill(dc, column, colors_.iconColumn);
        Fill(dc, textArea, colors_.background);
    }
    if (item->icon != nullptr) {
        // Centres the icon: in an item 22 high it starts 3 pixels down, and 4 pixels into the
        // column.
        const int top = whole.top + (whole.bottom - whole.top - kIconSize) / 2;
        ::DrawIconEx(dc, column.left + (kIconColumnWidth - kIconSize) / 2, top, item->icon,
                     kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    }
    // The text now starts 24 + 8 = 32 pixels from the left edge, as MeasureItem counted.
    textArea.left += kTextGap;
    DrawText(dc, *item, textArea, item->id == defaultId_);
    return true;
}

void CMenuXP::DrawText(HDC dc, const Item& item, RECT area, bool isDefault) const noexcept {
    // Both scopes end with this method, so the DC goes back to the system with its own font,
    // colour and mode.
    const SelectObjectScope font(dc, isDefault ? defaultFont_.get() : font_.get());
    const TextLookScope look(dc, colors_.text, TRANSPARENT);
    ::DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &area,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

}  // namespace vokabix
