#pragma once

namespace vokabix {

// The platform operations of start-up and shutdown, in the order they run.
class StartupSteps {
public:
    virtual ~StartupSteps() = default;
    // False when another copy holds the mutex already.
    virtual bool CreateSingleInstanceMutex() = 0;
    virtual void SetRussianLocale() = 0;
    virtual void InitializeCommonControls() = 0;
    virtual bool InitializeOle() = 0;
    virtual void ReportOleFailure() = 0;
    virtual void CreateCaptureController() = 0;
    // The tray's hidden window, loader thread, menu, icon and hot keys.
    virtual bool CreateTray() = 0;
    // Returns when the tray window has been destroyed.
    virtual int RunMessageLoop() = 0;
    virtual void CloseMutex() = 0;
    // The objects created on first use, the last created first.
    virtual void DestroyOnDemandObjects() = 0;
    virtual void UninitializeOle() = 0;
};

// Runs start-up, the message loop and the first shutdown steps; the caller then destroys
// the application objects and, last, saves the settings. Gives the exit code.
int RunProgram(StartupSteps& steps);

}  // namespace vokabix
