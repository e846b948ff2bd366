/*
 * Checks how Settings is loaded from and saved to a key-value store: defaults, the order and size
 * of accesses, clamping, and what happens to values that are too long or of the wrong size. Plain
 * TEST cases use InMemoryKeyValueStore directly, because they inspect its journal or its raw
 * values. The parameterized ones go through StoreUnderTest, which writes to a store, reopens it
 * and loads a new Settings, so the same expectations must hold in memory and over an INI file. The
 * name lists below serve as the expected journals, so their order is part of what is tested.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "fake_ini_file.h"
#include "raw_bytes.h"
#include "settings/in_memory_key_value_store.h"
#include "settings/ini_key_value_store.h"
#include "settings/value_bytes.h"

namespace vokabix {
namespace {

using Access = InMemoryKeyValueStore::Access;
using Call = InMemoryKeyValueStore::Call;

// Compared one by one with the journal of LoadSettings, so a new integer setting has to be
// inserted at the place where it is read, not merely appended.
const std::vector<std::u16string> kIntegersInLoadOrder = {
    u"ToolTipBalloon",  u"ToolTipDirection",   u"ToolTipShadow",     u"ToolTipColors",
    u"ToolTipFontSize", u"ShowNotFound",       u"ShowStartupMsg",    u"DictIsOn",
    u"JustWithCtrl",    u"DoubleClick",        u"DictDlgCX",         u"DictDlgCY",
    u"WordsLog",        u"DictWindowFontSize", u"DictsDlgIconsOnly", u"LookupVariants",
    u"UIAutomation",
    u"StudyList",
};

// Holds the same names as the load list but differs in one place: WordsLog comes before DictDlgCX
// here and after DictDlgCY there. The two lists cannot be merged while loading and saving keep
// different orders.
const std::vector<std::u16string> kIntegersInSaveOrder = {
    u"ToolTipBalloon",  u"ToolTipDirection",   u"ToolTipShadow",     u"ToolTipColors",
    u"ToolTipFontSize", u"ShowNotFound",       u"ShowStartupMsg",    u"DictIsOn",
    u"JustWithCtrl",    u"DoubleClick",        u"WordsLog",          u"DictDlgCX",
    u"DictDlgCY",       u"DictWindowFontSize", u"DictsDlgIconsOnly", u"LookupVariants",
    u"UIAutomation",
    u"StudyList",
};

// Each name is a prefix for three stored values: "Switch" gives Switch-VK, Switch-Modifiers and
// Switch-Text, in that order.
const std::vector<std::u16string> kHotKeys = {u"Switch", u"DictionaryDlg", u"TranslateSelection"};

// The unset state of a hot key is both codes zero and an empty text; all three are checked, since
// a leftover in one would still leave a half-set key.
void ExpectNoHotKey(const HotKeySetting& hotKey) {
    EXPECT_EQ(hotKey.VK, 0);
    EXPECT_EQ(hotKey.Modifiers, 0);
    EXPECT_EQ(hotKey.Text, u"");
}

// Starts from a newly built Settings, so it cannot show whether loading clears old values;
// LoadResetsFieldsTheKeyDoesNotHold covers that.
Settings Loaded(InMemoryKeyValueStore& store) {
    Settings settings;
    settings.LoadSettings(store);
    return settings;
}

enum class StoreKind { InMemory, IniFile };

// The same rules over every store: values are written to one, then loaded from it as the
// next start of the program opens it (an INI store reads its file anew).
class StoreUnderTest {
public:
    // Both stores are members whatever the kind, but only the chosen one is used; the INI store is
    // not built until it is first needed.
    explicit StoreUnderTest(StoreKind kind) : kind_(kind) {}

    KeyValueStore& Store() {
        if (kind_ == StoreKind::InMemory) {
            return memory_;
        }
        // Built on first use and then kept, so that successive writes go through one store, as
        // within a single run of the program.
        if (!ini_) {
            ini_.emplace(file_);
        }
        return *ini_;
    }
    Settings Reloaded() {
        // Replaces the INI store with a new one over the same file_, so nothing the old object
        // remembered can hide a value that never reached the file. The in-memory store has no file
        // behind it and is simply read again.
        if (kind_ == StoreKind::IniFile) {
            ini_.emplace(file_);
        }
        Settings settings;
        settings.LoadSettings(Store());
        return settings;
    }
    // A failed write is reported here, at its cause, instead of showing up later as an unexpected
    // default.
    void Put(const std::u16string& name, const InMemoryKeyValueStore::Value& value) {
        EXPECT_TRUE(Store().WriteValue(name, value.type, value.bytes));
    }
    void PutDword(const std::u16string& name, std::uint32_t value) {
        Put(name, {ValueType::Dword, DwordBytes(value)});
    }
    // The text goes in without an added terminator, so a length in characters is exactly half the
    // stored bytes: 120 characters make 240 bytes.
    void PutString(const std::u16string& name, std::u16string_view text) {
        Put(name, {ValueType::String, StringBytes(text)});
    }

private:
    StoreKind kind_;
    InMemoryKeyValueStore memory_;
    // Stands before ini_ so that it is built earlier and destroyed later than the store that works
    // on it.
    FakeIniFile file_;
    std::optional<IniKeyValueStore> ini_;
};

// Also serves as the suffix of the generated test names, where GoogleTest accepts only letters,
// digits and underscores and wants each name to be unique.
std::string StoreName(StoreKind kind) {
    return kind == StoreKind::InMemory ? "InMemory" : "IniFile";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreKind; without it a failure would show the parameter as a bare number.
void PrintTo(StoreKind kind, std::ostream* out) {
    *out << StoreName(kind);
}

class EveryStore : public ::testing::TestWithParam<StoreKind> {
protected:
    // GoogleTest builds a new fixture for each test and parameter, so no stored value carries over
    // from one to another.
    StoreUnderTest store{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Settings, EveryStore,
                         ::testing::Values(StoreKind::InMemory, StoreKind::IniFile),
                         [](const auto& param) { return StoreName(param.param); });

// With nothing stored, each field must take its default. Several defaults are not zero, such as 15
// for both font sizes and 1 for ToolTipDirection, so zeroing the record would not be enough.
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
    EXPECT_EQ(settings.StudyList, 1);
    EXPECT_EQ(settings.ExcludedPrograms, u"");
    EXPECT_EQ(settings.UIAutomation, 1);
    ExpectNoHotKey(settings.Switch);
    ExpectNoHotKey(settings.DictionaryDlg);
    ExpectNoHotKey(settings.TranslateSelection);
}

// Loading into a used record must not keep what the store lacks: 21 goes back to 15, and the hot
// key set beforehand is emptied.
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

// The store is empty, so the sizes in the journal are those of the buffers offered, not of any
// value found: 4 bytes for a number, 200 for a hot key text, 8192 for the exclusions.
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
    expected.push_back({Access::Read, u"ExcludedPrograms", 8192});
    EXPECT_EQ(store.Journal(), expected);
}

TEST(Settings, SaveOfDefaultsWritesSeventeenDwordsNineHotKeyValuesAndTheExclusions) {
    InMemoryKeyValueStore store;
    Settings{}.SaveSettings(store);

    const auto& values = store.Values();
    // 18 integers, three values for each of three hot keys, and ExcludedPrograms make 28. Defaults
    // are written out too, so a saved key is complete even when the user changed nothing.
    EXPECT_EQ(values.size(), 18u + 9u + 1u);
    EXPECT_EQ(values.at(u"ExcludedPrograms"),
              (InMemoryKeyValueStore::Value{ValueType::String, {}}));
    for (const auto& name : kIntegersInSaveOrder) {
        // Asserted, because at() below would throw for an absent name; the names are plain ASCII,
        // so narrowing them for the message loses nothing.
        ASSERT_TRUE(values.contains(name)) << std::string(name.begin(), name.end());
        EXPECT_EQ(values.at(name).type, ValueType::Dword);
        EXPECT_EQ(values.at(name).bytes.size(), 4u);
    }
    EXPECT_EQ(values.at(u"ToolTipFontSize").bytes, DwordBytes(15));
    EXPECT_EQ(values.at(u"DictIsOn").bytes, DwordBytes(1));
    EXPECT_EQ(values.at(u"LookupVariants").bytes, DwordBytes(1));
    EXPECT_EQ(values.at(u"UIAutomation").bytes, DwordBytes(1));
    const InMemoryKeyValueStore::Value zero{ValueType::Dword, DwordBytes(0)};
    // An unset text is saved as a string of no bytes, not left out, so saving also overwrites a
    // text stored earlier.
    const InMemoryKeyValueStore::Value emptyText{ValueType::String, {}};
    for (const auto& name : kHotKeys) {
        EXPECT_EQ(values.at(name + u"-VK"), zero);
        EXPECT_EQ(values.at(name + u"-Modifiers"), zero);
        EXPECT_EQ(values.at(name + u"-Text"), emptyText);
    }
}

// For writes the journal holds the length of the data: the 14 characters of "Ctrl + Alt + D" make
// 28 bytes, while the two unset texts make 0.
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
    expected.push_back({Access::Write, u"ExcludedPrograms", 0});
    EXPECT_EQ(store.Journal(), expected);
}

// The journal counts attempts, so 28 entries beside an empty store show that one refused write
// does not stop the rest from being tried.
TEST(Settings, SaveGoesOnAfterFailedWrites) {
    InMemoryKeyValueStore store;
    store.FailWrites();
    Settings{}.SaveSettings(store);
    EXPECT_EQ(store.Journal().size(), 28u);
    EXPECT_TRUE(store.Values().empty());
}

// Each field is given a value other than its default, so one that was not saved, or not loaded,
// comes back as the default and fails. The numbers also stay within the allowed choices, for
// otherwise loading would clamp them; 21 and 6 are the ends of the two font size ranges.
TEST_P(EveryStore, SavedRecordLoadsBackUnchanged) {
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
    // Stored as the unsigned dword 0xFFFFFFFF and must come back signed.
    original.DictDlgCY = -1;
    original.DictWindowFontSize = 6;
    original.DictsDlgIconsOnly = 1;
    original.LookupVariants = 0;
    original.UIAutomation = 0;
    original.StudyList = 0;
    // The order is text, modifiers, key code. Here 6 is Ctrl (2) plus Shift (4); the other two use
    // 8 for Win and 1 for Alt, as their texts say.
    original.Switch = {u"Ctrl + Shift + F12", 6, 0x7B};
    original.DictionaryDlg = {u"Win + Ж", 8, 0xBA};
    original.TranslateSelection = {u"Alt + Пробел", 1, 0x20};
    original.ExcludedPrograms = u"WINWORD.EXE;Мой редактор.exe";

    original.SaveSettings(store.Store());
    const Settings loaded = store.Reloaded();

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
    EXPECT_EQ(loaded.StudyList, 0);
    EXPECT_EQ(loaded.ExcludedPrograms, original.ExcludedPrograms);
    EXPECT_EQ(loaded.UIAutomation, 0);
    // Walks the three hot keys by pointer to member, so each is compared with the original on all
    // its parts.
    for (const HotKeySetting Settings::*field :
         {&Settings::Switch, &Settings::DictionaryDlg, &Settings::TranslateSelection}) {
        EXPECT_EQ((loaded.*field).Text, (original.*field).Text);
        EXPECT_EQ((loaded.*field).Modifiers, (original.*field).Modifiers);
        EXPECT_EQ((loaded.*field).VK, (original.*field).VK);
    }
}

// One row of the table: what the store holds, of whatever type and length, and the number that
// loading must make of it.
struct StoredIntegerCase {
    const char* what;
    InMemoryKeyValueStore::Value stored;
    std::int32_t expected;
};

// Prints the row by its description, where GoogleTest would otherwise dump the bytes of the
// structure.
void PrintTo(const StoredIntegerCase& tested, std::ostream* out) {
    *out << tested.what;
}

// A field of no fixed choices, so that the value read is what is kept.
class StoredWindowWidth
    : public ::testing::TestWithParam<std::tuple<StoreKind, StoredIntegerCase>> {};

// DictDlgCX has the default 0, so a rejected value shows as 0; the rejected rows start with a 9 to
// tell a rejection from a read of the first bytes.
TEST_P(StoredWindowWidth, LoadsAsTheTableSays) {
    const auto& [kind, stored] = GetParam();
    StoreUnderTest store(kind);
    store.Put(u"DictDlgCX", stored.stored);
    EXPECT_EQ(store.Reloaded().DictDlgCX, stored.expected)
        << stored.what << " in " << StoreName(kind);
}

// Two stores times eight rows give 16 tests. Length decides, not type: up to four bytes are taken
// as a little-endian number with missing bytes as zero, so a single FF gives 255 and the string
// "1", stored as 31 00, gives 0x31. Five or eight bytes do not fit the buffer and leave the
// default.
INSTANTIATE_TEST_SUITE_P(
    Settings, StoredWindowWidth,
    ::testing::Combine(
        ::testing::Values(StoreKind::InMemory, StoreKind::IniFile),
        ::testing::Values(
            StoredIntegerCase{"a width", {ValueType::Dword, DwordBytes(40)}, 40},
            StoredIntegerCase{"negative", {ValueType::Dword, DwordBytes(0xFFFFFFFF)}, -1},
            StoredIntegerCase{"eight bytes, default stays",
                              {ValueType::Binary, Raw({9, 0, 0, 0, 0, 0, 0, 0})},
                              0},
            StoredIntegerCase{"five bytes, default stays",
                              {ValueType::Dword, Raw({9, 0, 0, 0, 0})},
                              0},
            StoredIntegerCase{"binary of four bytes, raw",
                              {ValueType::Binary, Raw({12, 0, 0, 0})},
                              12},
            StoredIntegerCase{"string of four bytes, raw",
                              {ValueType::String, StringBytes(u"1")},
                              0x31},
            StoredIntegerCase{"one byte, zero-extended", {ValueType::Binary, Raw({0xFF})}, 0xFF},
            StoredIntegerCase{"empty value", {ValueType::Dword, {}}, 0})));

// A value outside the choices the options sheet offers would draw a black tip or one too
// large for any text: it becomes the nearer end, and is saved so.
TEST_P(EveryStore, ValuesOutsideTheirChoicesAreReadAsTheNearerEndAndSavedSo) {
    // Stored values are unsigned but judged as signed: 0xFFFFFFFF is -1 and 0x80000000 the lowest
    // integer, so both go to the lower end. The ends differ by field: tooltip fonts run from 10 to
    // 21, window fonts from 6 to 19. The last row, 12, lies inside and must stay as it is.
    const struct {
        const char16_t* name;
        std::int32_t Settings::*field;
        std::uint32_t stored;
        std::int32_t loaded;
    } cases[] = {
        {u"ToolTipColors", &Settings::ToolTipColors, 99999, 2},
        {u"ToolTipColors", &Settings::ToolTipColors, 0xFFFFFFFF, 0},
        {u"ToolTipDirection", &Settings::ToolTipDirection, 4, 3},
        {u"ToolTipShadow", &Settings::ToolTipShadow, 0x80000000, 0},
        {u"ToolTipFontSize", &Settings::ToolTipFontSize, 0x7FFFFFFF, 21},
        {u"ToolTipFontSize", &Settings::ToolTipFontSize, 0xFFFFFFFF, 10},
        {u"ToolTipFontSize", &Settings::ToolTipFontSize, 40, 21},
        {u"DictWindowFontSize", &Settings::DictWindowFontSize, 1000000, 19},
        {u"DictWindowFontSize", &Settings::DictWindowFontSize, 0, 6},
        {u"DictWindowFontSize", &Settings::DictWindowFontSize, 12, 12},
    };
    for (const auto& [name, field, stored, loaded] : cases) {
        store.PutDword(name, stored);
        const Settings settings = store.Reloaded();
        EXPECT_EQ(settings.*field, loaded) << stored;
        // Saves the corrected record over the stored value and loads once more, so the result has
        // to stay put through a full cycle.
        settings.SaveSettings(store.Store());
        EXPECT_EQ(store.Reloaded().*field, loaded) << stored << " saved";
    }
}

// The store holds 32 bits and the upper half is dropped: 0xABCD0070 loads as 0x0070, and
// 0x00010002 as 2.
TEST_P(EveryStore, HotKeyKeepsOnlyTheLowSixteenBits) {
    store.PutDword(u"Switch-VK", 0xABCD0070);
    store.PutDword(u"Switch-Modifiers", 0x00010002);
    const Settings settings = store.Reloaded();
    EXPECT_EQ(settings.Switch.VK, 0x0070);
    EXPECT_EQ(settings.Switch.Modifiers, 0x0002);
}

// 120 characters are 240 bytes, beyond the buffer of 200. The text is dropped whole, not cut
// short, and the key code and modifiers still load, so the three values do not depend on one
// another.
TEST_P(EveryStore, HotKeyTextOfMoreThanTwoHundredBytesIsNotLoaded) {
    store.PutDword(u"Switch-VK", 0x70);
    store.PutDword(u"Switch-Modifiers", 2);
    store.PutString(u"Switch-Text", std::u16string(120, u'x'));
    const Settings settings = store.Reloaded();
    EXPECT_EQ(settings.Switch.Text, u"");
    EXPECT_EQ(settings.Switch.VK, 0x70);
    EXPECT_EQ(settings.Switch.Modifiers, 2);
}

// Tries both sides of the limit of 200 bytes. 99 letters and a stored NUL take exactly 200 and
// load without the NUL; 101 letters take 202 and are refused; the 58 characters of the first text
// take 116.
TEST_P(EveryStore, HotKeyTextThatFitsTheBufferLoads) {
    const std::u16string longest = u"Ctrl + Shift + Alt + Win + " + std::u16string(31, u'Щ');
    ASSERT_EQ(longest.size(), 58u);
    store.PutString(u"Switch-Text", longest);
    store.Put(u"DictionaryDlg-Text",
              {ValueType::String, StringBytes(std::u16string(99, u'a') + u'\0')});
    store.PutString(u"TranslateSelection-Text", std::u16string(101, u'b'));
    const Settings settings = store.Reloaded();
    EXPECT_EQ(settings.Switch.Text, longest);
    EXPECT_EQ(settings.DictionaryDlg.Text, std::u16string(99, u'a'));
    EXPECT_EQ(settings.TranslateSelection.Text, u"");
}

// 4097 characters are 8194 bytes, two over the buffer, and load as nothing; 4096 fill it exactly
// and load in full, so no room is kept back for a terminator.
TEST_P(EveryStore, ExcludedProgramsOfMoreThan8192BytesAreNotLoaded) {
    store.PutString(u"ExcludedPrograms", std::u16string(4097, u'a'));
    EXPECT_EQ(store.Reloaded().ExcludedPrograms, u"");
    store.PutString(u"ExcludedPrograms", std::u16string(4096, u'a'));
    EXPECT_EQ(store.Reloaded().ExcludedPrograms, std::u16string(4096, u'a'));
}

// The view is given its length of 13 (8 characters, the NUL, 4 more), since a plain literal would
// end at the NUL and "junk" would never be stored.
TEST_P(EveryStore, HotKeyTextEndsAtItsFirstNul) {
    store.Put(u"TranslateSelection-Text",
              {ValueType::String, StringBytes(std::u16string_view(u"Ctrl + Q\0junk", 13))});
    EXPECT_EQ(store.Reloaded().TranslateSelection.Text, u"Ctrl + Q");
}

// Looks at the raw bytes, which a save and load cycle cannot do: 8 characters give 16 bytes, the
// Cyrillic one taking two like the others, and no NUL follows.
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
