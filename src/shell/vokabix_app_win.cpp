#include "shell/vokabix_app_win.h"

#include <commctrl.h>
#include <ole2.h>

#include <clocale>

#include "platform/application_win.h"
#include "text/code_page.h"

namespace vokabix {

bool CVokabixApp::CreateSingleInstanceMutex() {
    mutex_.reset(::CreateMutexW(nullptr, FALSE, kSingleInstanceMutex));
    return ::GetLastError() != ERROR_ALREADY_EXISTS;
}

void CVokabixApp::SetRussianLocale() {
    // Case folding, the .cfg files and the order file follow code page 1251 from here on.
    ::SetThreadLocale(kRussianLocale);
    std::setlocale(LC_ALL, "Russian");
}

void CVokabixApp::InitializeCommonControls() {
    ::InitCommonControls();
}

bool CVokabixApp::InitializeOle() {
    return SUCCEEDED(::OleInitialize(nullptr));
}

void CVokabixApp::ReportOleFailure() {
    ::MessageBoxW(nullptr, L"OLE init failed", L"Error", MB_ICONERROR);
}

void CVokabixApp::CreateCaptureController() {
    hook_.Create();
}

bool CVokabixApp::CreateTray() {
    return tray_.Create();
}

void CVokabixApp::ConnectTrayToCapture() {
    tray_.SetCaptureController(&hook_);
    hook_.SetIconSource(&tray_.Icons());
}

int CVokabixApp::RunMessageLoop() {
    return CApplication::RunMessageLoop();
}

void CVokabixApp::CloseMutex() {
    mutex_.reset();
}

void CVokabixApp::DestroyOnDemandObjects() {}

void CVokabixApp::UninitializeOle() {
    ::OleUninitialize();
}

}  // namespace vokabix
