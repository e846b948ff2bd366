#include "platform/menu_xp_win.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>

namespace vokabix {
namespace {

// Sizes at 96 DPI.
constexpr int kIconColumnWidth = 24;
constexpr int kIconSize = 16;
constexpr int kTextGap = 8;
constexpr int kRightMargin = 24;
constexpr int kItemHeight = 22;
constexpr int kSeparatorHeight = 7;

UniqueFont CreateMenuFont(bool bold, int dpi) noexcept {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!::SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0,
                                      static_cast<UINT>(dpi)) &&
        !::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        return UniqueFont();
    }
    LOGFONTW face = metrics.lfMenuFont;
    face.lfCharSet = RUSSIAN_CHARSET;
    if (bold) {
        face.lfWeight = FW_BOLD;
    }
    return UniqueFont(::CreateFontIndirectW(&face));
}

// How many pixels a text in a font inks, drawn black on white.
int InkOf(HFONT font, const wchar_t* text) noexcept {
    constexpr int kSide = 256;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB};
    void* bits = nullptr;
    const UniqueBitmap bitmap(
        ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const MemoryDc dc(nullptr);
    if (!bitmap || !dc) {
        return 0;
    }
    const SelectObjectScope selectedBitmap(dc.get(), bitmap.get());
    const SelectObjectScope selectedFont(dc.get(), font);
    const RECT all{0, 0, kSide, kSide};
    ::FillRect(dc.get(), &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    const TextLookScope look(dc.get(), RGB(0, 0, 0), TRANSPARENT);
    ::TextOutW(dc.get(), 4, 4, text, static_cast<int>(::wcslen(text)));
    ::GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    int ink = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
        ink += (pixels[i] & 0xFF) < 128 ? 1 : 0;
    }
    return ink;
}

void Fill(HDC dc, RECT area, COLORREF color) noexcept {
    const UniqueBrush brush(::CreateSolidBrush(color));
    ::FillRect(dc, &area, brush.get());
}

}  // namespace

CMenuXP::CMenuXP() {
    SetDpi(kBaseDpi);
}

void CMenuXP::SetDpi(int dpi) {
    dpi_ = dpi;
    font_ = CreateMenuFont(false, dpi);
    defaultFont_ = CreateMenuFont(true, dpi);
    constexpr wchar_t kSample[] = L"Выключить Wm";
    overstrikeBold_ = font_ && defaultFont_ &&
                      InkOf(defaultFont_.get(), kSample) * 10 < InkOf(font_.get(), kSample) * 11;
    // Modifying an item makes the menu measure it again.
    for (UINT position = 0; position < items_.size(); ++position) {
        const Item& item = *items_[position];
        ::ModifyMenuW(menu_.get(), position,
                      MF_BYPOSITION | MF_OWNERDRAW | (item.separator ? MF_SEPARATOR : 0u), item.id,
                      reinterpret_cast<const wchar_t*>(&item));
    }
}

int CMenuXP::Scaled(int length) const noexcept {
    return ScaleToDpi(length, dpi_);
}

int CMenuXP::IconSize() const noexcept {
    return Scaled(kIconSize);
}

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

void CMenuXP::SetItemIcon(UINT id, HICON icon) noexcept {
    if (Item* item = Find(id)) {
        item->icon = icon;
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

CMenuXP::Item* CMenuXP::Find(UINT id) const noexcept {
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
        measure.itemWidth = static_cast<UINT>(Scaled(kIconColumnWidth));
        measure.itemHeight = static_cast<UINT>(Scaled(kSeparatorHeight));
        return true;
    }
    const WindowDc dc(owner);
    const SelectObjectScope font(dc.get(),
                                 item->id == defaultId_ ? defaultFont_.get() : font_.get());
    SIZE extent{};
    ::GetTextExtentPoint32W(dc.get(), item->text.c_str(), static_cast<int>(item->text.size()),
                            &extent);
    const int overstrike = item->id == defaultId_ && overstrikeBold_ ? 1 : 0;
    // The system adds the width of a check mark to every owner-drawn item.
    measure.itemWidth = static_cast<UINT>(std::max<LONG>(
        0, Scaled(kIconColumnWidth + kTextGap + kRightMargin) + extent.cx + overstrike -
               ::GetSystemMetricsForDpi(SM_CXMENUCHECK, static_cast<UINT>(dpi_))));
    measure.itemHeight =
        static_cast<UINT>(std::max<LONG>(Scaled(kItemHeight), extent.cy + Scaled(6)));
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
    column.right = column.left + Scaled(kIconColumnWidth);
    RECT textArea = whole;
    textArea.left = column.right;

    if (item->separator) {
        Fill(dc, column, colors_.iconColumn);
        Fill(dc, textArea, colors_.background);
        RECT line = textArea;
        line.left += Scaled(kTextGap);
        line.top = (whole.top + whole.bottom) / 2;
        line.bottom = line.top + 1;
        Fill(dc, line, colors_.iconColumn);
        return true;
    }
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    if (selected) {
        Fill(dc, whole, colors_.highlight);
    } else {
        Fill(dc, column, colors_.iconColumn);
        Fill(dc, textArea, colors_.background);
    }
    if (item->icon != nullptr) {
        const int size = IconSize();
        const int top = whole.top + (whole.bottom - whole.top - size) / 2;
        ::DrawIconEx(dc, column.left + (column.right - column.left - size) / 2, top, item->icon,
                     size, size, 0, nullptr, DI_NORMAL);
    }
    textArea.left += Scaled(kTextGap);
    DrawText(dc, *item, textArea, item->id == defaultId_);
    return true;
}

void CMenuXP::DrawText(HDC dc, const Item& item, RECT area, bool isDefault) const noexcept {
    const SelectObjectScope font(dc, isDefault ? defaultFont_.get() : font_.get());
    const TextLookScope look(dc, colors_.text, TRANSPARENT);
    const int strokes = isDefault && overstrikeBold_ ? 2 : 1;
    for (int stroke = 0; stroke < strokes; ++stroke) {
        RECT moved = area;
        ::OffsetRect(&moved, stroke, 0);
        ::DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &moved,
                    DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
}

}  // namespace vokabix
