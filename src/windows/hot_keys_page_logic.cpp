/*
 * Copies the hot keys between the settings and their fields, both ways driven by one table that
 * pairs a control id with a settings member. A further hot key needs only a new row there.
 */
#include "windows/hot_keys_page_logic.h"

#include "resources/resource_ids.h"
#include "windows/hot_key_capture.h"

namespace vokabix {
namespace {

struct HotKeyField {
    int id;
    HotKeySetting Settings::*setting;
};

constexpr HotKeyField kFields[] = {
    {IDC_HOT_KEY_SWITCH, &Settings::Switch},
    {IDC_HOT_KEY_DICTIONARY_DLG, &Settings::DictionaryDlg},
    {IDC_HOT_KEY_TRANSLATE_SELECTION, &Settings::TranslateSelection},
};

}  // namespace

void HotKeysPageLogic::Load(PageControls& controls) {
    for (const HotKeyField& field : kFields) {
        // Works on a copy, so the placeholder text never reaches the settings.
        HotKeySetting shown = settings_.*field.setting;
        if (shown.Text.empty()) {
            shown.Text = kNoHotKeyText;
        }
        controls.SetHotKey(field.id, shown);
    }
}

void HotKeysPageLogic::Store(const PageControls& controls) {
    for (const HotKeyField& field : kFields) {
        HotKeySetting stored = controls.HotKey(field.id);
        // Only the text is translated back; the modifiers and key code are stored as the field
        // gives them.
        if (stored.Text == kNoHotKeyText) {
            stored.Text.clear();
        }
        settings_.*field.setting = stored;
    }
}

}  // namespace vokabix
