#include "settings/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/in_memory_key_value_store.h"
#include "settings/value_bytes.h"

namespace vokabix {
namespace {

using Access = InMemoryKeyValueStore::Access;
using Call = InMemoryKeyValueStore::Call;

const std::vector<std::u16string> kIntegersInLoadOrder = {
    u"ToolTipBalloon",  u"ToolTipDirection",   u"ToolTipShadow",     u"ToolTipColors",
    u"ToolTipFontSize", u"ShowNotFound",       u"ShowStartupMsg",    u"DictIsOn",
    u"JustWithCtrl",    u"DoubleClick",        u"DictDlgCX",         u"DictDlgCY",
    u"WordsLog",        u"DictWindowFontSize", u"DictsDlgIconsOnly", u"LookupVariants",
};

const std::vector<std::u16string> kIntegersInSaveOrder = {
    u"ToolTipBalloon",  u"ToolTipDirection",   u"ToolTipShadow",     u"ToolTipColors",
    u"ToolTipFontSize", u"ShowNotFound",       u"ShowStartupMsg",    u"DictIsOn",
    u"JustWithCtrl",    u"DoubleClick",        u"WordsLog",          u"DictDlgCX",
    u"DictDlgCY",       u"DictWindowFontSize", u"DictsDlgIconsOnly", u"LookupVariants",
};

const std::vector<std::u16string> kHotKeys = {u"Switch", u"DictionaryDlg", u"TranslateSelection"};

void ExpectNoHotKey(const HotKeySetting& hotKey) {
    EXPECT_EQ(hotKey.VK, 0);
    EXPECT_EQ(hotKey.Modifiers, 0);
    EXPECT_EQ(hotKey.Text, u"");
}

Settings Loaded(InMemoryKeyValueStore& store) {
    Settings settings;
    settings.LoadSettings(store);
    return settings;
}

TEST(Settings, EmptyKeyLoadsTheDefaults) {
    InMemoryKeyValueStore store;
    const Settings settings = Loaded(store);
    EXPECT_EQ(settings.ToolTipBalloon, 0);
    EXPECT_EQ(settings.ToolTipDirection, 1);
    EXPECT_EQ(settings.ToolTipShadow, 1);
    EXPECT_EQ(settings.ToolTipColors, 1);
    EXPECT_EQ(settings.ToolTipFontSize, 15);
    EXPECT_EQ(settings.DictIsOn, 1);
    EXPECT_EQ(settings.ShowNotFound, 1);
    EXPECT_EQ(settings.ShowStartupMsg, 1);
    EXPECT_EQ(settings.JustWithCtrl, 0);
    EXPECT_EQ(settings.DoubleClick, 0);
    EXPECT_EQ(settings.WordsLog, 0);
    EXPECT_EQ(settings.DictDlgCX, 0);
    EXPECT_EQ(settings.DictDlgCY, 0);
    EXPECT_EQ(settings.DictWindowFontSize, 15);
    EXPECT_EQ(settings.DictsDlgIconsOnly, 0);
    EXPECT_EQ(settings.LookupVariants, 1);
    ExpectNoHotKey(settings.Switch);
    ExpectNoHotKey(settings.DictionaryDlg);
    ExpectNoHotKey(settings.TranslateSelection);
}

TEST(Settings, LoadResetsFieldsTheKeyDoesNotHold) {
    InMemoryKeyValueStore store;
    Settings settings;
    settings.ToolTipFontSize = 21;
    settings.WordsLog = 1;
    settings.Switch = {u"Ctrl + F1", 2, 0x70};
    settings.LoadSettings(store);
    EXPECT_EQ(settings.ToolTipFontSize, 15);
    EXPECT_EQ(settings.WordsLog, 0);
    ExpectNoHotKey(settings.Switch);
}

TEST(Settings, LoadReadsIntegersThenHotKeysInTheirOrderAndBufferSizes) {
    InMemoryKeyValueStore store;
    Loaded(store);
    std::vector<Call> expected;
    for (const auto& name : kIntegersInLoadOrder) {
        expected.push_back({Access::Read, name, 4});
    }
    for (const auto& name : kHotKeys) {
        expected.push_back({Access::Read, name + u"-VK", 4});
        expected.push_back({Access::Read, name + u"-Modifiers", 4});
        expected.push_back({Access::Read, name + u"-Text", 200});
    }
    EXPECT_EQ(store.Journal(), expected);
}

TEST(Settings, SaveOfDefaultsWritesSixteenDwordsAndNineHotKeyValues) {
    InMemoryKeyValueStore store;
    Settings{}.SaveSettings(store);

    const auto& values = store.Values();
    EXPECT_EQ(values.size(), 16u + 9u);
    for (const auto& name : kIntegersInSaveOrder) {
        ASSERT_TRUE(values.contains(name)) << std::string(name.begin(), name.end());
        EXPECT_EQ(values.at(name).type, ValueType::Dword);
        EXPECT_EQ(values.at(name).bytes.size(), 4u);
    }
    EXPECT_EQ(values.at(u"ToolTipFontSize").bytes, DwordBytes(15));
    EXPECT_EQ(values.at(u"DictIsOn").bytes, DwordBytes(1));
    EXPECT_EQ(values.at(u"LookupVariants").bytes, DwordBytes(1));
    const InMemoryKeyValueStore::Value zero{ValueType::Dword, DwordBytes(0)};
    const InMemoryKeyValueStore::Value emptyText{ValueType::String, {}};
    for (const auto& name : kHotKeys) {
        EXPECT_EQ(values.at(name + u"-VK"), zero);
        EXPECT_EQ(values.at(name + u"-Modifiers"), zero);
        EXPECT_EQ(values.at(name + u"-Text"), emptyText);
    }
}

TEST(Settings, SaveWritesIntegersThenHotKeysInTheirOrder) {
    InMemoryKeyValueStore store;
    Settings settings;
    settings.DictionaryDlg.Text = u"Ctrl + Alt + D";
    settings.SaveSettings(store);
    std::vector<Call> expected;
    for (const auto& name : kIntegersInSaveOrder) {
        expected.push_back({Access::Write, name, 4});
    }
    for (const auto& name : kHotKeys) {
        expected.push_back({Access::Write, name + u"-VK", 4});
        expected.push_back({Access::Write, name + u"-Modifiers", 4});
        expected.push_back({Access::Write, name + u"-Text", name == u"DictionaryDlg" ? 28u : 0u});
    }
    EXPECT_EQ(store.Journal(), expected);
}

TEST(Settings, SaveGoesOnAfterFailedWrites) {
    InMemoryKeyValueStore store;
    store.FailWrites();
    Settings{}.SaveSettings(store);
    EXPECT_EQ(store.Journal().size(), 25u);
    EXPECT_TRUE(store.Values().empty());
}

TEST(Settings, SavedRecordLoadsBackUnchanged) {
    Settings original;
    original.ToolTipBalloon = 1;
    original.ToolTipDirection = 3;
    original.ToolTipShadow = 2;
    original.ToolTipColors = 0;
    original.ToolTipFontSize = 21;
    original.DictIsOn = 0;
    original.ShowNotFound = 0;
    original.ShowStartupMsg = 0;
    original.JustWithCtrl = 1;
    original.DoubleClick = 1;
    original.WordsLog = 1;
    original.DictDlgCX = 640;
    original.DictDlgCY = -1;
    original.DictWindowFontSize = 6;
    original.DictsDlgIconsOnly = 1;
    original.LookupVariants = 0;
    original.Switch = {u"Ctrl + Shift + F12", 6, 0x7B};
    original.DictionaryDlg = {u"Win + Ж", 8, 0xBA};
    original.TranslateSelection = {u"Alt + Пробел", 1, 0x20};

    InMemoryKeyValueStore store;
    original.SaveSettings(store);
    const Settings loaded = Loaded(store);

    EXPECT_EQ(loaded.ToolTipBalloon, 1);
    EXPECT_EQ(loaded.ToolTipDirection, 3);
    EXPECT_EQ(loaded.ToolTipShadow, 2);
    EXPECT_EQ(loaded.ToolTipColors, 0);
    EXPECT_EQ(loaded.ToolTipFontSize, 21);
    EXPECT_EQ(loaded.DictIsOn, 0);
    EXPECT_EQ(loaded.ShowNotFound, 0);
    EXPECT_EQ(loaded.ShowStartupMsg, 0);
    EXPECT_EQ(loaded.JustWithCtrl, 1);
    EXPECT_EQ(loaded.DoubleClick, 1);
    EXPECT_EQ(loaded.WordsLog, 1);
    EXPECT_EQ(loaded.DictDlgCX, 640);
    EXPECT_EQ(loaded.DictDlgCY, -1);
    EXPECT_EQ(loaded.DictWindowFontSize, 6);
    EXPECT_EQ(loaded.DictsDlgIconsOnly, 1);
    EXPECT_EQ(loaded.LookupVariants, 0);
    for (const HotKeySetting Settings::*field :
         {&Settings::Switch, &Settings::DictionaryDlg, &Settings::TranslateSelection}) {
        EXPECT_EQ((loaded.*field).Text, (original.*field).Text);
        EXPECT_EQ((loaded.*field).Modifiers, (original.*field).Modifiers);
        EXPECT_EQ((loaded.*field).VK, (original.*field).VK);
    }
}

std::vector<std::byte> Raw(std::initializer_list<unsigned> values) {
    std::vector<std::byte> bytes;
    for (const unsigned value : values) {
        bytes.push_back(static_cast<std::byte>(value));
    }
    return bytes;
}

struct StoredIntegerCase {
    const char* what;
    InMemoryKeyValueStore::Value stored;
    std::int32_t expected;
};

void PrintTo(const StoredIntegerCase& tested, std::ostream* out) {
    *out << tested.what;
}

class StoredFontSize : public ::testing::TestWithParam<StoredIntegerCase> {};

TEST_P(StoredFontSize, LoadsAsTheTableSays) {
    InMemoryKeyValueStore store;
    store.Set(u"ToolTipFontSize", GetParam().stored);
    EXPECT_EQ(Loaded(store).ToolTipFontSize, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StoredFontSize,
    ::testing::Values(
        StoredIntegerCase{"out of the offered range, kept", {ValueType::Dword, DwordBytes(40)}, 40},
        StoredIntegerCase{"negative", {ValueType::Dword, DwordBytes(0xFFFFFFFF)}, -1},
        StoredIntegerCase{
            "eight bytes, default stays", {ValueType::Binary, Raw({9, 0, 0, 0, 0, 0, 0, 0})}, 15},
        StoredIntegerCase{
            "five bytes, default stays", {ValueType::Dword, Raw({9, 0, 0, 0, 0})}, 15},
        StoredIntegerCase{"binary of four bytes, raw", {ValueType::Binary, Raw({12, 0, 0, 0})}, 12},
        StoredIntegerCase{
            "string of four bytes, raw", {ValueType::String, StringBytes(u"1")}, 0x31},
        StoredIntegerCase{"one byte, zero-extended", {ValueType::Binary, Raw({0xFF})}, 0xFF},
        StoredIntegerCase{"empty value", {ValueType::Dword, {}}, 0}));

TEST(Settings, HotKeyKeepsOnlyTheLowSixteenBits) {
    InMemoryKeyValueStore store;
    store.SetDword(u"Switch-VK", 0xABCD0070);
    store.SetDword(u"Switch-Modifiers", 0x00010002);
    const Settings settings = Loaded(store);
    EXPECT_EQ(settings.Switch.VK, 0x0070);
    EXPECT_EQ(settings.Switch.Modifiers, 0x0002);
}

TEST(Settings, HotKeyTextOfMoreThanTwoHundredBytesIsNotLoaded) {
    InMemoryKeyValueStore store;
    store.SetDword(u"Switch-VK", 0x70);
    store.SetDword(u"Switch-Modifiers", 2);
    store.SetString(u"Switch-Text", std::u16string(120, u'x'));
    const Settings settings = Loaded(store);
    EXPECT_EQ(settings.Switch.Text, u"");
    EXPECT_EQ(settings.Switch.VK, 0x70);
    EXPECT_EQ(settings.Switch.Modifiers, 2);
}

TEST(Settings, HotKeyTextThatFitsTheBufferLoads) {
    const std::u16string longest = u"Ctrl + Shift + Alt + Win + " + std::u16string(31, u'Щ');
    ASSERT_EQ(longest.size(), 58u);
    InMemoryKeyValueStore store;
    store.SetString(u"Switch-Text", longest);
    store.Set(u"DictionaryDlg-Text",
              {ValueType::String, StringBytes(std::u16string(99, u'a') + u'\0')});
    store.SetString(u"TranslateSelection-Text", std::u16string(101, u'b'));
    const Settings settings = Loaded(store);
    EXPECT_EQ(settings.Switch.Text, longest);
    EXPECT_EQ(settings.DictionaryDlg.Text, std::u16string(99, u'a'));
    EXPECT_EQ(settings.TranslateSelection.Text, u"");
}

TEST(Settings, HotKeyTextEndsAtItsFirstNul) {
    InMemoryKeyValueStore store;
    store.Set(u"TranslateSelection-Text",
              {ValueType::String, StringBytes(std::u16string_view(u"Ctrl + Q\0junk", 13))});
    EXPECT_EQ(Loaded(store).TranslateSelection.Text, u"Ctrl + Q");
}

TEST(Settings, SavedHotKeyTextHasTwoBytesPerCharacterAndNoTerminator) {
    Settings settings;
    settings.Switch = {u"Ctrl + Ж", 2, 0xBA};
    InMemoryKeyValueStore store;
    settings.SaveSettings(store);
    const auto& text = store.Values().at(u"Switch-Text");
    EXPECT_EQ(text.type, ValueType::String);
    EXPECT_EQ(text.bytes, StringBytes(u"Ctrl + Ж"));
    EXPECT_EQ(text.bytes.size(), 16u);
    EXPECT_EQ(store.Values().at(u"Switch-VK").bytes, DwordBytes(0xBA));
}

}  // namespace
}  // namespace vokabix
