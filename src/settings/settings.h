#pragma once

#include <cstdint>
#include <string>

#include "settings/key_value_store.h"

namespace vokabix {

// A global hot key as RegisterHotKey takes it; VK 0 means none.
struct HotKeySetting {
    std::u16string Text;
    std::uint16_t Modifiers = 0;
    std::uint16_t VK = 0;
};

// The font sizes the options sheet offers; a stored size outside them is read as the nearer.
inline constexpr std::int32_t kTipFontSizeLow = 10;
inline constexpr std::int32_t kTipFontSizeHigh = 21;
inline constexpr std::int32_t kDictFontSizeLow = 6;
inline constexpr std::int32_t kDictFontSizeHigh = 19;

// The program's options, each field named after the value that stores it.
struct Settings {
    HotKeySetting Switch;
    HotKeySetting DictionaryDlg;
    HotKeySetting TranslateSelection;
    std::int32_t ToolTipBalloon = 0;
    std::int32_t ToolTipDirection = 1;
    std::int32_t ToolTipShadow = 1;
    std::int32_t ToolTipColors = 1;
    std::int32_t ToolTipFontSize = 15;
    std::int32_t DictIsOn = 1;
    std::int32_t ShowNotFound = 1;
    std::int32_t ShowStartupMsg = 1;
    std::int32_t JustWithCtrl = 0;
    std::int32_t DoubleClick = 0;
    std::int32_t WordsLog = 0;
    std::int32_t DictDlgCX = 0;
    std::int32_t DictDlgCY = 0;
    std::int32_t DictWindowFontSize = 15;
    std::int32_t DictsDlgIconsOnly = 0;
    // After the rules, also irregular forms, ё/е spellings and letters without accents.
    std::int32_t LookupVariants = 1;
    // Windows without a classic text source are read through UI Automation.
    std::int32_t UIAutomation = 1;
    // A key and the tip keep the word on show in the study list.
    std::int32_t StudyList = 1;
    // Executable names separated by ';' in which no tip opens; none by default.
    std::u16string ExcludedPrograms;

    // Resets every field to its default, then takes each value the store holds in a
    // usable size; a missing or oversized value keeps the default. A value outside the
    // choices of its field (direction, shadow, colours, font sizes) becomes the nearer end,
    // which the next save writes.
    void LoadSettings(KeyValueStore& store);
    // Writes every field; false when a write failed (the others are written all the same).
    bool SaveSettings(KeyValueStore& store) const;
};

}  // namespace vokabix
