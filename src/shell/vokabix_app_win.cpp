/*
 * Connects the program's long-lived parts and answers two interfaces: the start-up and closing
 * steps, and the commands that the tray passes on. Most methods hand the call to the part
 * concerned. The dictionary window, options sheet and About box are made on first use and kept for
 * later calls.
 */
#include "shell/vokabix_app_win.h"

#include <commctrl.h>
#include <ole2.h>

#include <clocale>
#include <cstdio>

#include "text/code_page.h"
#include "windows/run_key_startup_entry_win.h"

namespace vokabix {
namespace {

// The choice is made once, at construction; the options sheet works through StartupEntry and need
// not know which kind it has.
std::unique_ptr<StartupEntry> MakeStartupEntry(const ProgramPlace& place) {
    if (place.portable) {
        return std::make_unique<NoStartupEntry>();
    }
    return std::make_unique<RunKeyStartupEntry>();
}

std::string LocalTimeText() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    // Room for any WORD values: five numbers of at most five digits, four separators and the
    // terminator make 30.
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute);
    return text;
}

}  // namespace

// The tray receives *this before hook_ is built, so no program command may be called from the
// tray's constructor.
CVokabixApp::CVokabixApp(KeyValueStore& store, FileSystem& files, const ProgramPlace& place,
                         const std::filesystem::path& logFolder)
    : files_(files),
      place_(place),
      startup_(MakeStartupEntry(place_)),
      logFile_(files_, logFolder),
      log_(logFile_, kLogLimitBytes),
      application_(log_),
      record_(store, log_),
      studyList_(files_, place_.dataFolder / kStudyListFileName, LocalTimeText),
      tray_(record_, dictionaries_, icons_, files_,
            DictionarySet::FolderBeside(place_.programFolder), application_, *this, log_),
      hook_(record_.settings, dictionaries_, icons_, files_, place_.programFolder, studyList_,
            log_) {}

bool CVokabixApp::CreateSingleInstanceMutex() {
    mutex_.reset(::CreateMutexW(nullptr, FALSE, kSingleInstanceMutex));
    // When the name is already taken CreateMutexW still returns a handle, so only the error code
    // tells a second copy from the first.
    return ::GetLastError() != ERROR_ALREADY_EXISTS;
}

void CVokabixApp::SetRussianLocale() {
    // Case folding, the .cfg files and the order file follow code page 1251 from here on.
    ::SetThreadLocale(kRussianLocale);
    // The C runtime keeps a locale of its own, which SetThreadLocale does not change.
    std::setlocale(LC_ALL, "Russian");
}

void CVokabixApp::InitializeCommonControls() {
    ::InitCommonControls();
}

bool CVokabixApp::InitializeOle() {
    // S_FALSE, for a thread already initialized, counts as success too and also needs its
    // OleUninitialize.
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

int CVokabixApp::RunMessageLoop() {
    return application_.RunMessageLoop();
}

void CVokabixApp::CloseMutex() {
    mutex_.reset();
}

// None refers to another, so their order does not matter.
void CVokabixApp::DestroyOnDemandObjects() {
    aboutBox_.reset();
    optionsSheet_.reset();
    dictionaryWindow_.reset();
}

void CVokabixApp::RunOptionsSheet() {
    if (!optionsSheet_) {
        optionsSheet_ = std::make_unique<COptionsSheet>(record_.settings, hook_, *startup_, log_);
    }
    optionsSheet_->RunModal();
}

// TrayController calls this while RunOptionsSheet has not yet returned, instead of starting a
// second modal run.
void CVokabixApp::BringOptionsSheetToFront() {
    if (optionsSheet_) {
        optionsSheet_->BringToFront();
    }
}

void CVokabixApp::RunAboutBox() {
    if (!aboutBox_) {
        aboutBox_ = std::make_unique<CAboutDlg>(log_);
    }
    aboutBox_->RunModal();
}

void CVokabixApp::BringAboutBoxToFront() {
    if (aboutBox_) {
        aboutBox_->BringToFront();
    }
}

void CVokabixApp::SwitchCaptureOn() {
    hook_.SwitchOn();
}

void CVokabixApp::SwitchCaptureOff() {
    hook_.SwitchOff();
}

void CVokabixApp::TranslateSelection() {
    hook_.OnTranslateSelectionKey();
}

void CVokabixApp::OpenDictionaryWindow() {
    if (!dictionaryWindow_) {
        dictionaryWindow_ = std::make_unique<CDictionaryDlg>(
            dictionaries_, tray_.Changes(), studyList_, record_.settings, icons_, log_);
    }
    dictionaryWindow_->Open();
}

// Without a window there is nothing to update: one made later is given the same settings object.
void CVokabixApp::ApplyDictionaryWindowFont() {
    if (dictionaryWindow_) {
        dictionaryWindow_->ApplyFont();
    }
}

// A later OpenDictionaryWindow would make a new window.
void CVokabixApp::CloseWindows() {
    dictionaryWindow_.reset();
}

void CVokabixApp::UninitializeOle() {
    ::OleUninitialize();
}

}  // namespace vokabix
