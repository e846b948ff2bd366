/*
 * Drives TrayController through a recording object that takes the place of both its ports, so no
 * real icon, menu or window is needed. Tests send mouse messages, command numbers and the titles
 * of loaded dictionaries, then look at the logged calls, the last icon and texts, and the Settings
 * object they share with the controller. Input is ignored until OnDictionariesLoaded has run, so
 * tests of working commands call that first. Options and About are modal, and a callback run
 * inside them plays the commands that arrive while they are open.
 */
#include "shell/tray_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/tray_commands.h"

namespace vokabix {
namespace {

// The tray's own side and the program's commands, in one log of calls.
class RecordingTrayPorts final : public TrayPorts, public ProgramCommands {
public:
    std::vector<std::string> calls;
    std::u16string toggleText;
    std::u16string balloon;
    // Starts as neither On nor Off, so either of those seen later must have come through
    // ShowTrayIcon.
    TrayIconKind icon = TrayIconKind::Start;
    bool captureOn = false;

    void SwitchCaptureOn() override {
        captureOn = true;
        calls.push_back("on");
    }
    void SwitchCaptureOff() override {
        captureOn = false;
        calls.push_back("off");
    }
    void ShowTrayIcon(TrayIconKind kind) override {
        icon = kind;
        calls.push_back("icon");
    }
    // Stores the text without logging it, so the expected call lists do not show when the menu
    // text changes; tests read toggleText instead.
    void SetToggleText(std::u16string_view text) override { toggleText = text; }
    void ShowBalloon(std::u16string_view text) override {
        balloon = text;
        calls.push_back("balloon");
    }
    void ShowMenu() override { calls.push_back("menu"); }
    void TranslateSelection() override { calls.push_back("translate selection"); }
    void OpenDictionaryWindow() override { calls.push_back("dictionary window"); }
    void UnregisterHotKeys() override { calls.push_back("unregister hot keys"); }
    void RegisterHotKeys() override { calls.push_back("register hot keys"); }
    void RunOptionsSheet() override {
        calls.push_back("options sheet");
        // Runs after the sheet is logged and before this call returns, as a nested message loop
        // would. An empty std::function must be skipped, because calling it throws. An exception
        // from the callback passes through here into the controller.
        if (duringModal) {
            duringModal();
        }
    }
    void BringOptionsSheetToFront() override { calls.push_back("options to front"); }
    void SaveSettings() override { calls.push_back("save settings"); }
    void ApplyDictionaryWindowFont() override { calls.push_back("refresh dictionary window"); }
    void RunAboutBox() override {
        calls.push_back("about box");
        if (duringModal) {
            duringModal();
        }
    }
    void BringAboutBoxToFront() override { calls.push_back("about to front"); }
    void OpenHomePage() override { calls.push_back("home page"); }
    void OpenForum() override { calls.push_back("forum"); }
    void Shutdown() override { calls.push_back("shutdown"); }
    void CloseWindows() override { calls.push_back("close windows"); }

    // What happens while a modal sheet or box runs its own message loop.
    std::function<void()> duringModal;
};

class TrayControllerTest : public ::testing::Test {
protected:
    Settings settings;
    RecordingTrayPorts ports;
    // One object serves as both the tray's ports and the program's commands. Members are built in
    // the order they are declared, so settings and ports must stay above tray.
    TrayController tray{settings, ports, ports};
    const std::vector<std::u16string> titles = {u"en-ru.dic", u"ru-en.dic"};
};

TEST_F(TrayControllerTest, ClicksAndHotKeysBeforeLoadingDoNothing) {
    tray.OnIconMessage(kMouseLeftButtonUp);
    tray.OnIconMessage(kMouseRightButtonUp);
    tray.OnCommand(kCommandTranslateSelection);
    tray.OnCommand(kCommandToggle);
    tray.OnCommand(kCommandDictionaries);
    EXPECT_TRUE(ports.calls.empty());
    EXPECT_FALSE(tray.IsReady());
    // DictIsOn is 1 by default, so the ignored toggle would show here as 0.
    EXPECT_EQ(settings.DictIsOn, 1);
}

TEST_F(TrayControllerTest, LoadingAppliesStoredOnStateAndShowsTheBalloon) {
    tray.OnDictionariesLoaded(titles);
    EXPECT_TRUE(tray.IsReady());
    EXPECT_EQ(settings.DictIsOn, 1);
    EXPECT_TRUE(ports.captureOn);
    EXPECT_EQ(ports.icon, TrayIconKind::On);
    // The text names what the next toggle will do, so capture being on goes with the switch-off
    // text.
    EXPECT_EQ(ports.toggleText, kTextSwitchOff);
    EXPECT_EQ(ports.balloon, u"Загружено 2 словаря:\r\n\u2022 en-ru.dic\r\n\u2022 ru-en.dic");
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"on", "icon", "balloon"}));
}

TEST_F(TrayControllerTest, StoredOffStartsWithOffIconAndSwitchOnText) {
    // Set after the controller was built: the stored state has to be read when the dictionaries
    // are loaded, not in the constructor.
    settings.DictIsOn = 0;
    tray.OnDictionariesLoaded(titles);
    EXPECT_EQ(settings.DictIsOn, 0);
    EXPECT_FALSE(ports.captureOn);
    EXPECT_EQ(ports.icon, TrayIconKind::Off);
    EXPECT_EQ(ports.toggleText, kTextSwitchOn);
}

TEST_F(TrayControllerTest, StoredValueOtherThanOneCountsAsOn) {
    // 7 is taken as on and is also written back as 1, so the odd value does not stay in the
    // settings.
    settings.DictIsOn = 7;
    tray.OnDictionariesLoaded(titles);
    EXPECT_EQ(settings.DictIsOn, 1);
    EXPECT_TRUE(ports.captureOn);
}

TEST_F(TrayControllerTest, NoBalloonWhenStartupMessageIsOff) {
    // Drops only the balloon; the controller must still become ready.
    settings.ShowStartupMsg = 0;
    tray.OnDictionariesLoaded(titles);
    EXPECT_TRUE(ports.balloon.empty());
    EXPECT_TRUE(tray.IsReady());
}

TEST_F(TrayControllerTest, LeftDoubleClickTogglesTwiceAndEndsWhereItStarted) {
    tray.OnDictionariesLoaded(titles);
    // A double click brings two button-up messages and each one toggles, so DictIsOn goes from 1
    // to 0 and back to 1.
    tray.OnIconMessage(kMouseLeftButtonUp);
    EXPECT_EQ(settings.DictIsOn, 0);
    EXPECT_EQ(ports.icon, TrayIconKind::Off);
    tray.OnIconMessage(kMouseLeftButtonUp);
    EXPECT_EQ(settings.DictIsOn, 1);
    EXPECT_EQ(ports.icon, TrayIconKind::On);
    EXPECT_EQ(ports.toggleText, kTextSwitchOff);
}

TEST_F(TrayControllerTest, RightButtonOpensTheMenuAndOtherMouseMessagesDoNothing) {
    tray.OnDictionariesLoaded(titles);
    ports.calls.clear();
    // Neither of these two numbers is a button-up message, so nothing may be logged ahead of
    // "menu".
    tray.OnIconMessage(0x0200);
    tray.OnIconMessage(0x0201);
    tray.OnIconMessage(kMouseRightButtonUp);
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"menu"}));
}

TEST_F(TrayControllerTest, CommandsBeforeLoadingAreIgnored) {
    // Even a request to close is dropped before loading, so "shutdown" must not appear.
    tray.OnCommand(kCommandClose);
    tray.OnCommand(kCommandOptions);
    tray.OnCommand(kCommandToggle);
    EXPECT_TRUE(ports.calls.empty());
    EXPECT_EQ(settings.DictIsOn, 1);
}

struct CommandCase {
    std::uint32_t id;
    std::vector<std::string> calls;
};

// The three hot keys carry these numbers and reach their actions without the menu.
TEST_F(TrayControllerTest, HotKeyCommandsRunTheirActionsOnceReady) {
    // The rows run in turn on one controller and depend on each other. Loading switches capture
    // on, so the first toggle logs "off" and the second "on", which also makes the check after the
    // loop hold.
    const std::vector<CommandCase> cases = {
        {kCommandTranslateSelection, {"translate selection"}},
        {kCommandToggle, {"off", "icon"}},
        {kCommandToggle, {"on", "icon"}},
        {kCommandDictionaries, {"dictionary window"}},
    };
    tray.OnDictionariesLoaded(titles);
    for (const CommandCase& c : cases) {
        ports.calls.clear();
        tray.OnCommand(c.id);
        EXPECT_EQ(ports.calls, c.calls) << c.id;
    }
    EXPECT_TRUE(ports.captureOn);
}

TEST_F(TrayControllerTest, CommandsRunTheirActions) {
    // The single toggle here leaves capture off for the rows after it. Options must give up the
    // hot keys before the sheet opens, and take them back before the settings are saved and the
    // font is applied. 146 has no action and must log nothing.
    const std::vector<CommandCase> cases = {
        {kCommandTranslateSelection, {"translate selection"}},
        {kCommandToggle, {"off", "icon"}},
        {kCommandDictionaries, {"dictionary window"}},
        {kCommandOptions,
         {"unregister hot keys", "options sheet", "register hot keys", "save settings",
          "refresh dictionary window"}},
        {kCommandAbout, {"about box"}},
        {kCommandHomePage, {"home page"}},
        {kCommandForum, {"forum"}},
        {kCommandClose, {"shutdown"}},
        {146, {}},
    };
    tray.OnDictionariesLoaded(titles);
    for (const CommandCase& c : cases) {
        ports.calls.clear();
        tray.OnCommand(c.id);
        EXPECT_EQ(ports.calls, c.calls) << c.id;
    }
}

TEST_F(TrayControllerTest, OptionsWhileTheSheetIsOpenOnlyBringItToTheFront) {
    tray.OnDictionariesLoaded(titles);
    ports.calls.clear();
    // Arrives while the outer OnCommand is still inside RunOptionsSheet. If it opened a second
    // sheet, that sheet would run this callback again, and so on without end.
    ports.duringModal = [this] { tray.OnCommand(kCommandOptions); };
    tray.OnCommand(kCommandOptions);
    EXPECT_EQ(ports.calls, (std::vector<std::string>{
                               "unregister hot keys", "options sheet", "options to front",
                               "register hot keys", "save settings", "refresh dictionary window"}));
    // Once the sheet has closed, the same command must open a new one, so the controller may not
    // go on treating it as open.
    ports.calls.clear();
    ports.duringModal = nullptr;
    tray.OnCommand(kCommandOptions);
    EXPECT_EQ(ports.calls.front(), "unregister hot keys");
}

TEST_F(TrayControllerTest, OptionsThatFailedCanBeOpenedAgain) {
    tray.OnDictionariesLoaded(titles);
    ports.duringModal = [] { throw std::runtime_error("sheet failed"); };
    // The exception has to reach the caller, and the open state has to be undone on that way out
    // too. Otherwise the next attempt would only log "options to front".
    EXPECT_THROW(tray.OnCommand(kCommandOptions), std::runtime_error);
    ports.duringModal = nullptr;
    ports.calls.clear();
    tray.OnCommand(kCommandOptions);
    EXPECT_EQ(ports.calls.front(), "unregister hot keys");
}

TEST_F(TrayControllerTest, AboutWhileTheBoxIsOpenOnlyBringsItToTheFront) {
    tray.OnDictionariesLoaded(titles);
    ports.calls.clear();
    ports.duringModal = [this] { tray.OnCommand(kCommandAbout); };
    tray.OnCommand(kCommandAbout);
    // Unlike Options, About neither touches the hot keys nor saves the settings.
    EXPECT_EQ(ports.calls, (std::vector<std::string>{"about box", "about to front"}));
}

}  // namespace
}  // namespace vokabix
