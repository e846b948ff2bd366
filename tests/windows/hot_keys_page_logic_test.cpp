/*
 * Checks how three hot keys pass between Settings and the fields of a page. The word u"Нет"
 * belongs to the fields alone: Load shows it for an empty text, and Store turns it back into an
 * empty text. Modifiers and key code go through unchanged both ways, even when the text is empty
 * or the key is 0.
 */
#include "windows/hot_keys_page_logic.h"

#include <gtest/gtest.h>

#include "fake_page_controls.h"
#include "resources/resource_ids.h"

namespace vokabix {
namespace {

class HotKeysPageTest : public ::testing::Test {
protected:
    Settings settings;
    FakePageControls controls;
    // The page keeps a reference to settings, so settings is declared, and thus built, before it.
    HotKeysPageLogic page{settings};
};

TEST_F(HotKeysPageTest, LoadShowsEachHotKeyAndNoneForAnEmptyText) {
    // The mask 2 is Ctrl and 0x77 is the virtual key code of F8.
    settings.Switch = {u"Ctrl + F8", 2, 0x77};
    settings.TranslateSelection = {u"", 0, 0x78};
    page.Load(controls);
    EXPECT_EQ(controls.HotKey(IDC_HOT_KEY_SWITCH).Text, u"Ctrl + F8");
    EXPECT_EQ(controls.HotKey(IDC_HOT_KEY_SWITCH).Modifiers, 2);
    EXPECT_EQ(controls.HotKey(IDC_HOT_KEY_SWITCH).VK, 0x77);
    EXPECT_EQ(controls.HotKey(IDC_HOT_KEY_DICTIONARY_DLG).Text, u"Нет");
    EXPECT_EQ(controls.HotKey(IDC_HOT_KEY_DICTIONARY_DLG).VK, 0);
    // A key that lost its text (too long to load) still keeps its code and shows as none.
    EXPECT_EQ(controls.HotKey(IDC_HOT_KEY_TRANSLATE_SELECTION).Text, u"Нет");
    EXPECT_EQ(controls.HotKey(IDC_HOT_KEY_TRANSLATE_SELECTION).VK, 0x78);
}

TEST_F(HotKeysPageTest, StoreTakesTheFieldsAndNoneAsAnEmptyText) {
    page.Load(controls);
    controls.SetHotKey(IDC_HOT_KEY_SWITCH, {u"Ctrl + Shift + F", 6, 'F'});
    controls.SetHotKey(IDC_HOT_KEY_DICTIONARY_DLG, {u"Нет", 0, 0});
    controls.SetHotKey(IDC_HOT_KEY_TRANSLATE_SELECTION, {u"Ctrl + ", 2, 0});
    page.Store(controls);
    EXPECT_EQ(settings.Switch.Text, u"Ctrl + Shift + F");
    EXPECT_EQ(settings.Switch.Modifiers, 6);
    EXPECT_EQ(settings.Switch.VK, 'F');
    EXPECT_EQ(settings.DictionaryDlg.Text, u"");
    EXPECT_EQ(settings.DictionaryDlg.VK, 0);
    // Stored as the field holds it; with VK 0 it is not registered.
    EXPECT_EQ(settings.TranslateSelection.Text, u"Ctrl + ");
    EXPECT_EQ(settings.TranslateSelection.Modifiers, 2);
    EXPECT_EQ(settings.TranslateSelection.VK, 0);
}

TEST_F(HotKeysPageTest, AHotKeyClearedInItsFieldIsStoredEmpty) {
    settings.Switch = {u"F5", 0, 0x74};
    page.Load(controls);
    // The field now holds none, so the old F5 must not survive in the text or in the key code.
    controls.SetHotKey(IDC_HOT_KEY_SWITCH, {u"Нет", 0, 0});
    page.Store(controls);
    EXPECT_EQ(settings.Switch.Text, u"");
    EXPECT_EQ(settings.Switch.Modifiers, 0);
    EXPECT_EQ(settings.Switch.VK, 0);
}

TEST_F(HotKeysPageTest, LoadThenStoreKeepsTheSettings) {
    settings.Switch = {u"Win + R", 8, 'R'};
    settings.DictionaryDlg = {u"Alt + D", 1, 'D'};
    // A copy, so that Store cannot alter the values compared with below.
    const Settings before = settings;
    page.Load(controls);
    page.Store(controls);
    EXPECT_EQ(settings.Switch.Text, before.Switch.Text);
    EXPECT_EQ(settings.DictionaryDlg.Modifiers, before.DictionaryDlg.Modifiers);
    // This hot key was never set. Its empty text becomes u"Нет" in the field and has to come back
    // empty, not as that word.
    EXPECT_EQ(settings.TranslateSelection.Text, u"");
}

}  // namespace
}  // namespace vokabix
