/*
 * Moves the seven on/off settings, the excluded programs and the start-up value between their
 * stores and the page's controls, with one table of control ids and member pointers driving both
 * directions.
 */
#include "windows/misc_page_logic.h"

#include "capture/program_list.h"
#include "resources/resource_ids.h"

namespace vokabix {
namespace {

struct SettingBox {
    int id;
    std::int32_t Settings::*setting;
};

// A row here is enough for a box to be both loaded and stored, as Load and Store walk the same
// table.
constexpr SettingBox kBoxes[] = {
    {IDC_SHOW_NOT_FOUND, &Settings::ShowNotFound},
    {IDC_SHOW_STARTUP_MSG, &Settings::ShowStartupMsg},
    {IDC_JUST_WITH_CTRL, &Settings::JustWithCtrl},
    {IDC_DOUBLE_CLICK, &Settings::DoubleClick},
    {IDC_WORDS_LOG, &Settings::WordsLog},
    {IDC_UI_AUTOMATION, &Settings::UIAutomation},
    {IDC_STUDY_LIST, &Settings::StudyList},
};

}  // namespace

void MiscPageLogic::Load(PageControls& controls) {
    if (!startup_.CanBeWritten()) {
        controls.Enable(IDC_START_WITH_WINDOWS, false);
    }
    if (startup_.IsPresent()) {
        controls.SetChecked(IDC_START_WITH_WINDOWS, true);
    }
    for (const SettingBox& box : kBoxes) {
        // Any value but 0 ticks the box, while Store writes 1 for a ticked one, so a setting of 5
        // comes back as 1.
        if (settings_.*box.setting != 0) {
            controls.SetChecked(box.id, true);
        }
    }
    controls.SetText(IDC_EXCLUDED_PROGRAMS, ProgramListLines(settings_.ExcludedPrograms));
}

void MiscPageLogic::Store(const PageControls& controls) {
    for (const SettingBox& box : kBoxes) {
        settings_.*box.setting = controls.IsChecked(box.id) ? 1 : 0;
    }
    settings_.ExcludedPrograms = ProgramListFromLines(controls.Text(IDC_EXCLUDED_PROGRAMS));
    if (controls.IsChecked(IDC_START_WITH_WINDOWS)) {
        startup_.Write();
    } else {
        startup_.Remove();
    }
}

}  // namespace vokabix
