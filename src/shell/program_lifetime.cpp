#include "shell/program_lifetime.h"

namespace vokabix {
namespace {

// Returns whether OLE came up, so that shutdown undoes exactly what ran.
bool Initialize(StartupSteps& steps, bool& oleInitialized) {
    if (!steps.CreateSingleInstanceMutex()) {
        return false;
    }
    steps.SetRussianLocale();
    steps.InitializeCommonControls();
    if (!steps.InitializeOle()) {
        steps.ReportOleFailure();
        return false;
    }
    oleInitialized = true;
    steps.CreateCaptureController();
    if (!steps.CreateTray()) {
        return false;
    }
    return true;
}

}  // namespace

int RunProgram(StartupSteps& steps) {
    bool oleInitialized = false;
    const int exitCode = Initialize(steps, oleInitialized) ? steps.RunMessageLoop() : 0;
    steps.CloseMutex();
    steps.DestroyOnDemandObjects();
    if (oleInitialized) {
        steps.UninitializeOle();
    }
    return exitCode;
}

}  // namespace vokabix
