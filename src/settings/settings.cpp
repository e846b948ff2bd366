/*
 * Moves the options between their fields and a key-value store, driven by tables of names and
 * member pointers. Loading starts from the defaults, overlays what the store yields, then pulls
 * limited fields into range; saving writes every field and gathers the failures into one result. A
 * new integer option needs a row in kIntegers with a save position of its own, and one in kRanges
 * if its values are limited.
 */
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

// Loading walks the integers in this order, saving in the order of savePosition; both
// orders are kept as they always were, and values added since come last in both.
struct IntegerSetting {
    const char16_t* name;
    IntegerField field;
    // Counted from 0. WordsLog is loaded after DictDlgCX and DictDlgCY but, at 10 against their 11
    // and 12, saved before them.
    std::size_t savePosition;
};

// The values a field takes, as the options sheet offers them.
struct IntegerRange {
    IntegerField field;
    std::int32_t low;
    std::int32_t high;
};

// The name is a prefix: "Switch" is stored as Switch-VK, Switch-Modifiers and Switch-Text.
struct NamedHotKey {
    const char16_t* name;
    HotKeyField field;
};

constexpr std::size_t kDwordBytes = 4;
// 100 UTF-16 units: room for 99 characters and the terminator.
constexpr std::size_t kHotKeyTextBytes = 200;
// 4096 UTF-16 units: room for some two hundred program names.
constexpr std::size_t kExcludedProgramsBytes = 8192;
constexpr char16_t kExcludedProgramsName[] = u"ExcludedPrograms";

// The count must match the rows: a missing row would be zero-filled and claim save position 0 a
// second time, which kSaveOrder rejects.
constexpr std::array<IntegerSetting, 18> kIntegers{{
    {u"ToolTipBalloon", &Settings::ToolTipBalloon, 0},
    {u"ToolTipDirection", &Settings::ToolTipDirection, 1},
    {u"ToolTipShadow", &Settings::ToolTipShadow, 2},
    {u"ToolTipColors", &Settings::ToolTipColors, 3},
    {u"ToolTipFontSize", &Settings::ToolTipFontSize, 4},
    {u"ShowNotFound", &Settings::ShowNotFound, 5},
    {u"ShowStartupMsg", &Settings::ShowStartupMsg, 6},
    {u"DictIsOn", &Settings::DictIsOn, 7},
    {u"JustWithCtrl", &Settings::JustWithCtrl, 8},
    {u"DoubleClick", &Settings::DoubleClick, 9},
    {u"DictDlgCX", &Settings::DictDlgCX, 11},
    {u"DictDlgCY", &Settings::DictDlgCY, 12},
    {u"WordsLog", &Settings::WordsLog, 10},
    {u"DictWindowFontSize", &Settings::DictWindowFontSize, 13},
    {u"DictsDlgIconsOnly", &Settings::DictsDlgIconsOnly, 14},
    {u"LookupVariants", &Settings::LookupVariants, 15},
    {u"UIAutomation", &Settings::UIAutomation, 16},
    {u"StudyList", &Settings::StudyList, 17},
}};

// The rows of kIntegers by save position; each position is taken exactly once.
constexpr auto kSaveOrder = [] {
    std::array<const IntegerSetting*, kIntegers.size()> order{};
    for (const IntegerSetting& row : kIntegers) {
        // A throw reached while a constant is computed is a compile error, so a repeated or too
        // large position stops the build. With as many rows as slots, passing this check also
        // means no slot stays null.
        if (row.savePosition >= order.size() || order[row.savePosition] != nullptr) {
            throw "every save position once";
        }
        order[row.savePosition] = &row;
    }
    return order;
}();

// Integers without a row here are taken from the store as they are.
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
    // Passes on just the bytes the store filled, not the zeroed rest of the buffer.
    return DwordFromBytes(std::span(buffer).first(*size));
}

// kBytes limits the whole value; a longer text gives none instead of being cut.
template <std::size_t kBytes>
std::optional<std::u16string> TryReadText(KeyValueStore& store, const std::u16string& name) {
    std::array<std::byte, kBytes> buffer{};
    const auto size = store.TryReadValue(name, buffer);
    if (!size) {
        return std::nullopt;
    }
    return StringFromBytes(std::span(buffer).first(*size));
}

bool WriteDword(KeyValueStore& store, const std::u16string& name, std::uint32_t value) {
    return store.WriteValue(name, ValueType::Dword, DwordBytes(value));
}

// The three parts are read independently, so a missing one keeps what hotKey already holds.
void LoadHotKey(KeyValueStore& store, const std::u16string& name, HotKeySetting& hotKey) {
    if (const auto vk = TryReadDword(store, name + u"-VK")) {
        // Keeps the low 16 bits: a stored 0x00010041 becomes 0x0041.
        hotKey.VK = static_cast<std::uint16_t>(*vk);
    }
    if (const auto modifiers = TryReadDword(store, name + u"-Modifiers")) {
        hotKey.Modifiers = static_cast<std::uint16_t>(*modifiers);
    }
    if (auto text = TryReadText<kHotKeyTextBytes>(store, name + u"-Text")) {
        hotKey.Text = std::move(*text);
    }
}

bool SaveHotKey(KeyValueStore& store, const std::u16string& name, const HotKeySetting& hotKey) {
    const bool vk = WriteDword(store, name + u"-VK", hotKey.VK);
    const bool modifiers = WriteDword(store, name + u"-Modifiers", hotKey.Modifiers);
    // The text is written before the earlier results are tested; with vk in front, && would skip
    // this write after a failure.
    return store.WriteValue(name + u"-Text", ValueType::String, StringBytes(hotKey.Text)) && vk &&
           modifiers;
}

}  // namespace

void Settings::LoadSettings(KeyValueStore& store) {
    *this = Settings{};
    for (const IntegerSetting& row : kIntegers) {
        if (const auto value = TryReadDword(store, row.name)) {
            // A stored 0xFFFFFFFF becomes -1, and saving converts it back to the same bits.
            this->*row.field = static_cast<std::int32_t>(*value);
        }
    }
    // Runs after all integers are read: a ToolTipFontSize of 30 becomes 21, one of 5 becomes 10.
    for (const auto& [field, low, high] : kRanges) {
        this->*field = std::clamp(this->*field, low, high);
    }
    for (const auto& [name, field] : kHotKeys) {
        LoadHotKey(store, name, this->*field);
    }
    if (auto text = TryReadText<kExcludedProgramsBytes>(store, kExcludedProgramsName)) {
        ExcludedPrograms = std::move(*text);
    }
}

bool Settings::SaveSettings(KeyValueStore& store) const {
    // One value that fails keeps none of the others from being written.
    bool saved = true;
    for (const IntegerSetting* row : kSaveOrder) {
        // Unlike &&, &= evaluates its right side even when saved is already false.
        saved &= WriteDword(store, row->name, static_cast<std::uint32_t>(this->*row->field));
    }
    for (const auto& [name, field] : kHotKeys) {
        saved &= SaveHotKey(store, name, this->*field);
    }
    saved &=
        store.WriteValue(kExcludedProgramsName, ValueType::String, StringBytes(ExcludedPrograms));
    return saved;
}

}  // namespace vokabix
