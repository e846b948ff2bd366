#include "windows/misc_page_logic.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_page_controls.h"
#include "resources/resource_ids.h"

namespace vokabix {
namespace {

class FakeStartupEntry final : public StartupEntry {
public:
    bool IsPresent() const override { return present; }
    void Write() override {
        present = true;
        calls.push_back("write");
    }
    void Remove() override {
        present = false;
        calls.push_back("remove");
    }

    bool present = false;
    // Holds the calls in order, so that a repeated write or remove shows up, which the present
    // flag alone would hide.
    std::vector<std::string> calls;
};

class MiscPageTest : public ::testing::Test {
protected:
    Settings settings;
    FakeStartupEntry startup;
    FakePageControls controls;
    MiscPageLogic page{settings, startup};
};

// Pairs a box with its setting through a pointer to member, so that one loop can reach a different
// field of settings in each round.
struct BoxCase {
    int id;
    std::int32_t Settings::*setting;
};

constexpr BoxCase kBoxes[] = {
    {IDC_SHOW_NOT_FOUND, &Settings::ShowNotFound},
    {IDC_SHOW_STARTUP_MSG, &Settings::ShowStartupMsg},
    {IDC_JUST_WITH_CTRL, &Settings::JustWithCtrl},
    {IDC_DOUBLE_CLICK, &Settings::DoubleClick},
    {IDC_WORDS_LOG, &Settings::WordsLog},
    {IDC_UI_AUTOMATION, &Settings::UIAutomation},
    {IDC_STUDY_LIST, &Settings::StudyList},
};

TEST_F(MiscPageTest, EachBoxShowsItsSettingAndStoresZeroOrOne) {
    for (const BoxCase& box : kBoxes) {
        // Both 7 and -1 tick the box and come back as 1, so an untouched page can still change the
        // stored number.
        for (const std::int32_t stored : {0, 1, 7, -1}) {
            // Settings is assigned in place because page refers to this very object. The controls
            // are renewed because Load would leave a box ticked from the round before.
            settings = Settings{};
            controls = FakePageControls{};
            settings.*box.setting = stored;
            page.Load(controls);
            EXPECT_EQ(controls.IsChecked(box.id), stored != 0) << box.id << " " << stored;
            page.Store(controls);
            EXPECT_EQ(settings.*box.setting, stored != 0 ? 1 : 0) << box.id << " " << stored;
            // Turns the box to the opposite of what was loaded, so that each stored value is also
            // tested against a change by the user.
            controls.SetChecked(box.id, stored == 0);
            page.Store(controls);
            EXPECT_EQ(settings.*box.setting, stored == 0 ? 1 : 0) << box.id << " " << stored;
        }
    }
}

TEST_F(MiscPageTest, LoadOnlyTicksBoxes) {
    // The setting is 0 and no entry exists, yet both boxes stay ticked through Load.
    settings.ShowNotFound = 0;
    controls.SetChecked(IDC_SHOW_NOT_FOUND, true);
    controls.SetChecked(IDC_START_WITH_WINDOWS, true);
    page.Load(controls);
    EXPECT_TRUE(controls.IsChecked(IDC_SHOW_NOT_FOUND));
    EXPECT_TRUE(controls.IsChecked(IDC_START_WITH_WINDOWS));
}

TEST_F(MiscPageTest, StartWithWindowsIsShownFromTheEntryAndWrittenOrRemovedAtStore) {
    page.Load(controls);
    EXPECT_FALSE(controls.IsChecked(IDC_START_WITH_WINDOWS));
    controls.SetChecked(IDC_START_WITH_WINDOWS, true);
    page.Store(controls);
    EXPECT_TRUE(startup.present);

    // New controls start unticked, so the tick found after Load can come only from the entry.
    FakePageControls reopened;
    page.Load(reopened);
    EXPECT_TRUE(reopened.IsChecked(IDC_START_WITH_WINDOWS));
    reopened.SetChecked(IDC_START_WITH_WINDOWS, false);
    page.Store(reopened);
    EXPECT_FALSE(startup.present);
    EXPECT_EQ(startup.calls, (std::vector<std::string>{"write", "remove"}));
}

TEST_F(MiscPageTest, ProgramsWithoutTipsAreShownOneALineAndStoredBetweenSemicolons) {
    page.Load(controls);
    EXPECT_EQ(controls.Text(IDC_EXCLUDED_PROGRAMS), u"");

    settings.ExcludedPrograms = u"WINWORD.EXE;Мой редактор.exe";
    page.Load(controls);
    EXPECT_EQ(controls.Text(IDC_EXCLUDED_PROGRAMS), u"WINWORD.EXE\r\nМой редактор.exe");
    controls.SetText(IDC_EXCLUDED_PROGRAMS, u"WINWORD.EXE\r\n\r\n  notepad.exe \r\n");
    page.Store(controls);
    EXPECT_EQ(settings.ExcludedPrograms, u"WINWORD.EXE;notepad.exe");
}

TEST(MiscPage, PortableCopyShowsStartWithWindowsGreyedAndUnticked) {
    Settings settings;
    NoStartupEntry startup;
    MiscPageLogic page{settings, startup};
    FakePageControls controls;
    page.Load(controls);
    EXPECT_FALSE(controls.IsChecked(IDC_START_WITH_WINDOWS));
    EXPECT_EQ(controls.enabled, (std::map<int, bool>{{IDC_START_WITH_WINDOWS, false}}));
    EXPECT_FALSE(startup.IsPresent());
}

TEST(StartupCommand, IsTheProgramPathInQuotesWithoutArguments) {
    // The quotes keep the space in "Program Files" from ending the program path when Windows reads
    // the entry as a command line.
    EXPECT_EQ(StartupCommand(u"C:\\Program Files\\Vokabix\\vokabix.exe"),
              u"\"C:\\Program Files\\Vokabix\\vokabix.exe\"");
}

}  // namespace
}  // namespace vokabix
