#include "settings/settings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "settings/value_bytes.h"

namespace vokabix {
namespace {

using IntegerField = std::int32_t Settings::*;
using HotKeyField = HotKeySetting Settings::*;

struct NamedInteger {
    const char16_t* name;
    IntegerField field;
};

// The values a field takes, as the options sheet offers them.
struct IntegerRange {
    IntegerField field;
    std::int32_t low;
    std::int32_t high;
};

struct NamedHotKey {
    const char16_t* name;
    HotKeyField field;
};

constexpr std::size_t kDwordBytes = 4;
// 100 UTF-16 units: room for 99 characters and the terminator.
constexpr std::size_t kHotKeyTextBytes = 200;

// Loading and saving walk the integers in different orders; both orders are kept as
// they always were, and values added since come after the first fifteen in both.
constexpr std::array<NamedInteger, 16> kLoadOrder{{
    {u"ToolTipBalloon", &Settings::ToolTipBalloon},
    {u"ToolTipDirection", &Settings::ToolTipDirection},
    {u"ToolTipShadow", &Settings::ToolTipShadow},
    {u"ToolTipColors", &Settings::ToolTipColors},
    {u"ToolTipFontSize", &Settings::ToolTipFontSize},
    {u"ShowNotFound", &Settings::ShowNotFound},
    {u"ShowStartupMsg", &Settings::ShowStartupMsg},
    {u"DictIsOn", &Settings::DictIsOn},
    {u"JustWithCtrl", &Settings::JustWithCtrl},
    {u"DoubleClick", &Settings::DoubleClick},
    {u"DictDlgCX", &Settings::DictDlgCX},
    {u"DictDlgCY", &Settings::DictDlgCY},
    {u"WordsLog", &Settings::WordsLog},
    {u"DictWindowFontSize", &Settings::DictWindowFontSize},
    {u"DictsDlgIconsOnly", &Settings::DictsDlgIconsOnly},
    {u"LookupVariants", &Settings::LookupVariants},
}};

constexpr std::array<NamedInteger, 16> kSaveOrder{{
    {u"ToolTipBalloon", &Settings::ToolTipBalloon},
    {u"ToolTipDirection", &Settings::ToolTipDirection},
    {u"ToolTipShadow", &Settings::ToolTipShadow},
    {u"ToolTipColors", &Settings::ToolTipColors},
    {u"ToolTipFontSize", &Settings::ToolTipFontSize},
    {u"ShowNotFound", &Settings::ShowNotFound},
    {u"ShowStartupMsg", &Settings::ShowStartupMsg},
    {u"DictIsOn", &Settings::DictIsOn},
    {u"JustWithCtrl", &Settings::JustWithCtrl},
    {u"DoubleClick", &Settings::DoubleClick},
    {u"WordsLog", &Settings::WordsLog},
    {u"DictDlgCX", &Settings::DictDlgCX},
    {u"DictDlgCY", &Settings::DictDlgCY},
    {u"DictWindowFontSize", &Settings::DictWindowFontSize},
    {u"DictsDlgIconsOnly", &Settings::DictsDlgIconsOnly},
    {u"LookupVariants", &Settings::LookupVariants},
}};

constexpr std::array<IntegerRange, 5> kRanges{{
    {&Settings::ToolTipDirection, 0, 3},
    {&Settings::ToolTipShadow, 0, 2},
    {&Settings::ToolTipColors, 0, 2},
    {&Settings::ToolTipFontSize, kTipFontSizeLow, kTipFontSizeHigh},
    {&Settings::DictWindowFontSize, kDictFontSizeLow, kDictFontSizeHigh},
}};

constexpr std::array<NamedHotKey, 3> kHotKeys{{
    {u"Switch", &Settings::Switch},
    {u"DictionaryDlg", &Settings::DictionaryDlg},
    {u"TranslateSelection", &Settings::TranslateSelection},
}};

std::optional<std::uint32_t> TryReadDword(KeyValueStore& store, const std::u16string& name) {
    std::array<std::byte, kDwordBytes> buffer{};
    const auto size = store.TryReadValue(name, buffer);
    if (!size) {
        return std::nullopt;
    }
    return DwordFromBytes(std::span(buffer).first(*size));
}

std::optional<std::u16string> TryReadHotKeyText(KeyValueStore& store, const std::u16string& name) {
    std::array<std::byte, kHotKeyTextBytes> buffer{};
    const auto size = store.TryReadValue(name, buffer);
    if (!size) {
        return std::nullopt;
    }
    return StringFromBytes(std::span(buffer).first(*size));
}

void WriteDword(KeyValueStore& store, const std::u16string& name, std::uint32_t value) {
    store.WriteValue(name, ValueType::Dword, DwordBytes(value));
}

void LoadHotKey(KeyValueStore& store, const std::u16string& name, HotKeySetting& hotKey) {
    if (const auto vk = TryReadDword(store, name + u"-VK")) {
        hotKey.VK = static_cast<std::uint16_t>(*vk);
    }
    if (const auto modifiers = TryReadDword(store, name + u"-Modifiers")) {
        hotKey.Modifiers = static_cast<std::uint16_t>(*modifiers);
    }
    if (auto text = TryReadHotKeyText(store, name + u"-Text")) {
        hotKey.Text = std::move(*text);
    }
}

void SaveHotKey(KeyValueStore& store, const std::u16string& name, const HotKeySetting& hotKey) {
    WriteDword(store, name + u"-VK", hotKey.VK);
    WriteDword(store, name + u"-Modifiers", hotKey.Modifiers);
    store.WriteValue(name + u"-Text", ValueType::String, StringBytes(hotKey.Text));
}

}  // namespace

void Settings::LoadSettings(KeyValueStore& store) {
    *this = Settings{};
    for (const auto& [name, field] : kLoadOrder) {
        if (const auto value = TryReadDword(store, name)) {
            this->*field = static_cast<std::int32_t>(*value);
        }
    }
    for (const auto& [field, low, high] : kRanges) {
        this->*field = std::clamp(this->*field, low, high);
    }
    for (const auto& [name, field] : kHotKeys) {
        LoadHotKey(store, name, this->*field);
    }
}

void Settings::SaveSettings(KeyValueStore& store) const {
    for (const auto& [name, field] : kSaveOrder) {
        WriteDword(store, name, static_cast<std::uint32_t>(this->*field));
    }
    for (const auto& [name, field] : kHotKeys) {
        SaveHotKey(store, name, this->*field);
    }
}

}  // namespace vokabix
