/*
 * Runs the registry store against the real registry, under a key of the current user made for the
 * test. Values go in through the store or the settings and are read back with the shell functions,
 * or the other way round, so that the store's own reading and writing do not vouch for each other.
 */
#include "settings/registry_key_value_store_win.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>
#include <vector>

#include "settings/settings.h"
#include "settings/value_bytes.h"

namespace vokabix {
namespace {

// A key of its own per test, removed again afterwards.
class RegistryStoreTest : public ::testing::Test {
protected:
    // The process id and the tick count keep runs apart. subKey_ must be declared before store_,
    // which is built from it.
    RegistryStoreTest()
        : subKey_(L"Software\\Tandrel\\VokabixTests\\" + std::to_wstring(::GetCurrentProcessId()) +
                  L"-" + std::to_wstring(::GetTickCount64())),
          store_(HKEY_CURRENT_USER, subKey_) {}
    ~RegistryStoreTest() override { ::SHDeleteKeyW(HKEY_CURRENT_USER, subKey_.c_str()); }

    // SHSetValueW creates the key if it does not exist yet. A failed ASSERT leaves only this
    // helper, so the test itself would go on.
    void Put(const wchar_t* name, DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(::SHSetValueW(HKEY_CURRENT_USER, subKey_.c_str(), name, type, data, size),
                  ERROR_SUCCESS);
    }

    struct Stored {
        DWORD type = 0;
        std::vector<BYTE> bytes;
    };

    std::optional<Stored> Get(const wchar_t* name) {
        Stored stored;
        stored.bytes.resize(1024);
        // Goes in as the room in the buffer and comes back as the size of the value. A value over
        // 1024 bytes makes the call fail and so reads as missing.
        DWORD size = static_cast<DWORD>(stored.bytes.size());
        if (::SHGetValueW(HKEY_CURRENT_USER, subKey_.c_str(), name, &stored.type,
                          stored.bytes.data(), &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        stored.bytes.resize(size);
        return stored;
    }

    std::wstring subKey_;
    RegistryKeyValueStore store_;
};

TEST_F(RegistryStoreTest, MissingKeyLoadsTheDefaults) {
    Settings settings;
    // Set away from the defaults first, so the checks prove that loading puts the defaults back
    // and does not just leave the fields alone.
    settings.ToolTipFontSize = 40;
    settings.Switch.VK = 9;
    settings.LoadSettings(store_);
    EXPECT_EQ(settings.ToolTipFontSize, 15);
    EXPECT_EQ(settings.DictIsOn, 1);
    EXPECT_EQ(settings.Switch.VK, 0);
}

TEST_F(RegistryStoreTest, SaveWritesDwordsAndStringsWithoutTerminator) {
    Settings settings;
    settings.Switch = HotKeySetting{u"Ctrl + Ж", 2, 0xBA};
    settings.SaveSettings(store_);

    const auto fontSize = Get(L"ToolTipFontSize");
    ASSERT_TRUE(fontSize);
    EXPECT_EQ(fontSize->type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(fontSize->bytes, (std::vector<BYTE>{15, 0, 0, 0}));

    const auto text = Get(L"Switch-Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->type, static_cast<DWORD>(REG_SZ));
    // "Ctrl + Ж" is 8 UTF-16 units, 16 bytes; a terminator would make it 18.
    EXPECT_EQ(text->bytes.size(), 16u);

    const auto emptyText = Get(L"DictionaryDlg-Text");
    ASSERT_TRUE(emptyText);
    EXPECT_EQ(emptyText->type, static_cast<DWORD>(REG_SZ));
    // An empty text is still written, as a value of no bytes.
    EXPECT_TRUE(emptyText->bytes.empty());

    Settings loaded;
    loaded.LoadSettings(store_);
    EXPECT_EQ(loaded.Switch.Text, u"Ctrl + Ж");
    EXPECT_EQ(loaded.Switch.Modifiers, 2);
    EXPECT_EQ(loaded.Switch.VK, 0xBA);
}

TEST_F(RegistryStoreTest, OversizedValuesKeepTheDefaultAndOtherTypesAreRawBytes) {
    const ULONGLONG wide = 40;
    Put(L"ToolTipFontSize", REG_QWORD, &wide, sizeof(wide));
    const BYTE off[4] = {0, 0, 0, 0};
    Put(L"DictIsOn", REG_BINARY, off, sizeof(off));
    const std::wstring longText(120, L'x');
    Put(L"Switch-Text", REG_SZ, longText.c_str(), static_cast<DWORD>(longText.size() * 2));
    const DWORD vk = 0x10075;
    Put(L"Switch-VK", REG_DWORD, &vk, sizeof(vk));

    Settings settings;
    settings.LoadSettings(store_);
    // The 8-byte number does not fit a dword, so the default stays instead of 40. The 4-byte
    // binary value fits and is taken despite its type. The text of 240 bytes is too long and stays
    // empty, and 0x10075 keeps only its low part, 0x75.
    EXPECT_EQ(settings.ToolTipFontSize, 15);
    EXPECT_EQ(settings.DictIsOn, 0);
    EXPECT_EQ(settings.Switch.Text, u"");
    EXPECT_EQ(settings.Switch.VK, 0x75);
}

TEST_F(RegistryStoreTest, ReadReportsTheSizeAndRefusesValuesLargerThanTheBuffer) {
    const BYTE three[3] = {1, 2, 3};
    Put(L"Short", REG_BINARY, three, sizeof(three));
    std::byte buffer[4] = {};
    // The size returned is that of the value, 3, not that of the buffer.
    EXPECT_EQ(store_.TryReadValue(u"Short", buffer), std::optional<std::size_t>(3));
    std::byte tooSmall[2] = {};
    EXPECT_FALSE(store_.TryReadValue(u"Short", tooSmall));
    EXPECT_FALSE(store_.TryReadValue(u"Missing", buffer));
}

TEST_F(RegistryStoreTest, DeleteRemovesTheValueAndReportsAMissingOne) {
    const DWORD one = 1;
    Put(L"Vokabix", REG_DWORD, &one, sizeof(one));
    EXPECT_TRUE(store_.DeleteValue(u"Vokabix"));
    EXPECT_FALSE(Get(L"Vokabix"));
    EXPECT_FALSE(store_.DeleteValue(u"Vokabix"));
}

}  // namespace
}  // namespace vokabix
