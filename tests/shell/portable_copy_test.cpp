/*
 * Covers the portable copy of the program on the real file system: a marker file decides where its
 * data goes, and its settings live in an INI file there. SettingsFile gives access to the file and
 * IniKeyValueStore turns it into the store that Settings loads from and saves to.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "settings/ini_key_value_store.h"
#include "settings/settings.h"
#include "shell/program_place.h"
#include "shell/settings_file.h"
#include "temp_folder.h"

namespace vokabix {
namespace {

// Leaves an empty file, enough for a marker that counts by being there.
void Touch(const std::filesystem::path& path) {
    std::ofstream(path, std::ios::binary) << "";
}

TEST(ProgramPlace, MarkerBesideTheProgramKeepsItsDataInItsFolder) {
    TempFolder program;
    const std::filesystem::path user = program.path() / "user";
    // Without the marker the data goes to the user folder, which is never created here, so
    // locating the place does not need it to exist.
    EXPECT_FALSE(LocateProgramPlace(RealFileSystem(), program.path(), user).portable);
    EXPECT_EQ(LocateProgramPlace(RealFileSystem(), program.path(), user).dataFolder, user);
    EXPECT_EQ(LocateProgramPlace(RealFileSystem(), program.path(), user).programFolder,
              program.path());

    Touch(program.path() / kPortableMarkerName);
    const ProgramPlace place = LocateProgramPlace(RealFileSystem(), program.path(), user);
    EXPECT_TRUE(place.portable);
    EXPECT_EQ(place.dataFolder, program.path());
    EXPECT_EQ(place.programFolder, program.path());
}

TEST(SettingsFile, SettingsSavedByOneRunLoadInTheNextAndNothingElseIsLeftBehind) {
    TempFolder program;
    const std::filesystem::path path = program.path() / kPortableSettingsName;
    Settings saved;
    saved.ToolTipFontSize = 21;
    saved.Switch = {u"Ctrl + Ж", 2, 0xBA};
    {
        // The inner scope ends the first run: its store and file object are gone before the second
        // pair opens the same path, so the values can only come from disk.
        SettingsFile file(RealFileSystem(), path);
        IniKeyValueStore store(file);
        saved.SaveSettings(store);
    }
    SettingsFile file(RealFileSystem(), path);
    IniKeyValueStore store(file);
    Settings loaded;
    loaded.LoadSettings(store);
    EXPECT_EQ(loaded.ToolTipFontSize, 21);
    EXPECT_EQ(loaded.Switch.Text, u"Ctrl + Ж");
    EXPECT_EQ(loaded.Switch.VK, 0xBA);

    // Lists the whole folder, so a temporary or backup file left by saving would fail the test.
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(program.path())) {
        names.push_back(entry.path().filename());
    }
    EXPECT_EQ(names, std::vector<std::filesystem::path>{kPortableSettingsName});
}

// The folder "missing" is never created, so the file cannot be written, and the failure has to
// come back through WriteValue.
TEST(SettingsFile, WriteIntoAFolderThatCannotBeWrittenReportsFailure) {
    TempFolder program;
    SettingsFile file(RealFileSystem(), program.path() / "missing" / kPortableSettingsName);
    IniKeyValueStore store(file);
    EXPECT_FALSE(store.WriteValue(u"DictIsOn", ValueType::Dword, {}));
}

}  // namespace
}  // namespace vokabix
