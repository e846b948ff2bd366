#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace vokabix {

// The controls of one options page as its load and store steps see them, by control id.
class PageControls {
public:
    virtual ~PageControls() = default;
    virtual bool IsChecked(int id) const = 0;
    virtual void SetChecked(int id, bool checked) = 0;
    virtual void Enable(int id, bool enabled) = 0;
    virtual std::u16string Text(int id) const = 0;
    virtual void SetText(int id, std::u16string_view text) = 0;
    // Drop-down lists; -1 is no selection.
    virtual void FillList(int id, std::span<const std::u16string_view> items) = 0;
    virtual int Selection(int id) const = 0;
    virtual void SetSelection(int id, int index) = 0;
    virtual HotKeySetting HotKey(int id) const = 0;
    virtual void SetHotKey(int id, const HotKeySetting& hotKey) = 0;
};

// What one page does with the settings: once when it is first shown, on every load (it
// became the current tab) and on every store (another tab was chosen, or OK).
class OptionsPageLogic {
public:
    virtual ~OptionsPageLogic() = default;
    virtual void OnFirstShow(PageControls&) {}
    virtual void Load(PageControls& controls) = 0;
    virtual void Store(const PageControls& controls) = 0;
};

// A number field's value as stored: a signed decimal, 0 when the text is not one.
std::int32_t FieldNumber(std::u16string_view text);
std::u16string NumberText(std::int32_t value);

}  // namespace vokabix
