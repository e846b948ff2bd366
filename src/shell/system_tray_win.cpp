#include "shell/system_tray_win.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/load_problem_text.h"
#include "files/file_system.h"
#include "morphology/morphology_registry.h"
#include "platform/monitor_dpi_win.h"
#include "platform/wide_text_win.h"
#include "resources/resource_ids.h"
#include "shell/hot_keys_win.h"
#include "shell/tray_commands.h"
#include "text/code_page.h"
#include "windows/open_url_win.h"
#include "windows/product_links.h"

namespace vokabix {
namespace {

// Copies at most N - 1 units and then the terminator, so the 256 units of szInfo hold a balloon
// text of 255.
template <std::size_t N>
void CopyCut(wchar_t (&target)[N], std::u16string_view text) {
    const std::size_t length = std::min(text.size(), N - 1);
    std::copy_n(text.begin(), length, target);
    target[length] = L'\0';
}

void LoadDictionaries(DictionarySet& set, DictionaryIcons& icons, FileSystem& files,
                      const std::filesystem::path& folder, DiagnosticLog& log, HWND tray) noexcept {
    ::SetThreadLocale(kRussianLocale);
    try {
        set.Load(folder, files, &MorphologyRegistry::Instance());
        for (const std::string& line : LoadProblemLines(set)) {
            log.Write("load", line);
        }
        icons.Load(set);
    } catch (...) {
        // Whatever loaded stays; the tray must still become ready.
        log.Write("load", "loading the dictionaries stopped on an error");
    }
    ::PostMessageW(tray, kDictionariesLoadedMessage, 0, 0);
}

// A timer of the tray window: saves run on this thread, between the user's messages.
constexpr UINT_PTR kSaveTimer = 1;

}  // namespace

CSystemTray::CSystemTray(SettingsRecord& record, DictionarySet& dictionaries,
                         DictionaryIcons& icons, FileSystem& files,
                         std::filesystem::path dictionaryFolder, CApplication& application,
                         ProgramCommands& program, DiagnosticLog& log)
    : record_(record),
      dictionaries_(dictionaries),
      icons_(icons),
      files_(files),
      dictionaryFolder_(std::move(dictionaryFolder)),
      application_(application),
      program_(program),
      log_(log),
      controller_(record.settings, *this, program),
      saving_(dictionaries, *this, *this, *this, log) {}

CSystemTray::~CSystemTray() {
    if (iconAdded_) {
        ::Shell_NotifyIconW(NIM_DELETE, &notifyIcon_);
    }
    if (loader_) {
        ::WaitForSingleObject(loader_.get(), INFINITE);
    }
    WaitForWrite();
    Destroy();
}

// The window comes first, since the loader, the icon and the hot keys need its handle. A loader
// that finishes early does no harm: its message stays queued until the message loop runs, when
// menu and icon exist. A failed icon or hot key does not make the call fail.
bool CSystemTray::Create() {
    if (!CreateWindowOfClass(kTrayWindowClass, WS_POPUP, 0, L"", RECT{0, 0, 10, 10}, nullptr)) {
        return false;
    }
    if (!StartLoader()) {
        return false;
    }
    BuildMenu();
    AddNotificationIcon();
    RegisterHotKeys();
    return true;
}

bool CSystemTray::StartLoader() {
    const HWND tray = Handle();
    loader_ = application_.StartWorkerThread([this, tray] {
        LoadDictionaries(dictionaries_, icons_, files_, dictionaryFolder_, log_, tray);
    });
    return static_cast<bool>(loader_);
}

// Runs again when the DPI changes and IconSize with it. Each item must then be given its new
// handle, because assigning the members drops the icons the menu had before.
void CSystemTray::LoadMenuIcons() {
    const int size = menu_.IconSize();
    dictionariesIcon_ = LoadProgramIcon(IDI_DICTIONARIES, size);
    optionsIcon_ = LoadProgramIcon(IDI_OPTIONS, size);
    aboutIcon_ = LoadProgramIcon(IDI_ABOUT, size);
    menu_.SetItemIcon(kCommandDictionaries, dictionariesIcon_.get());
    menu_.SetItemIcon(kCommandOptions, optionsIcon_.get());
    menu_.SetItemIcon(kCommandAbout, aboutIcon_.get());
}

void CSystemTray::BuildMenu() {
    menu_.CreatePopup();
    // Only a starting text; the controller sets the one that fits DictIsOn once the dictionaries
    // are loaded.
    menu_.AppendItem(kCommandToggle, Wide(kTextSwitchOff), nullptr);
    menu_.AppendItem(kCommandDictionaries, Wide(kTextDictionaries), nullptr);
    menu_.AppendItem(kCommandOptions, Wide(kTextOptions), nullptr);
    menu_.AppendSeparator();
    menu_.AppendItem(kCommandAbout, Wide(kTextAbout), nullptr);
    menu_.AppendItem(kCommandHomePage, Wide(kTextHomePage), nullptr);
    menu_.AppendItem(kCommandForum, Wide(kTextForum), nullptr);
    menu_.AppendSeparator();
    menu_.AppendItem(kCommandClose, Wide(kTextClose), nullptr);
    menu_.SetDefaultItem(kCommandToggle);
    LoadMenuIcons();
}

void CSystemTray::AddNotificationIcon() {
    onIcon_ = LoadProgramIcon(IDI_ON, 16);
    offIcon_ = LoadProgramIcon(IDI_OFF, 16);
    startIcon_ = LoadProgramIcon(IDI_START, 16);
    // The size of the record without the fields that came after balloons.
    notifyIcon_.cbSize = NOTIFYICONDATAW_V2_SIZE;
    notifyIcon_.hWnd = Handle();
    notifyIcon_.uID = 1;
    notifyIcon_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    notifyIcon_.uCallbackMessage = kTrayCallbackMessage;
    notifyIcon_.hIcon = startIcon_.get();
    CopyCut(notifyIcon_.szTip, kProductTitle);
    // Remembered so that the destructor removes only an icon that was added.
    iconAdded_ = ::Shell_NotifyIconW(NIM_ADD, &notifyIcon_) != FALSE;
}

std::optional<LRESULT> CSystemTray::OnMessage(UINT message, WPARAM, LPARAM lParam) {
    if (message == kTrayCallbackMessage) {
        controller_.OnIconMessage(static_cast<std::uint32_t>(LOWORD(lParam)));
        return 0;
    }
    if (message == kDictionariesLoadedMessage) {
        OnDictionariesLoaded();
        return 0;
    }
    if (message == kDictionariesWrittenMessage) {
        saving_.OnWritten();
        return 0;
    }
    return std::nullopt;
}

void CSystemTray::OnDictionariesLoaded() {
    // Posting was the loader's last act, so the set may be used from here on. Closing the handle
    // does not stop the thread; it only spares later code the wait.
    loader_.reset();
    const DictionarySet& set = dictionaries_;
    std::vector<std::u16string> titles;
    for (std::size_t i = 0; i < set.Count(); ++i) {
        titles.push_back(set.At(i)->Title(true));
    }
    controller_.OnDictionariesLoaded(titles);
}

// Registered under the numbers of their commands.
void CSystemTray::OnHotKey(int id) {
    controller_.OnCommand(static_cast<std::uint32_t>(id));
}

void CSystemTray::OnCommand(UINT id) {
    controller_.OnCommand(id);
}

bool CSystemTray::OnQueryEndSession() {
    // The whole shutdown runs during the query, so the dictionaries are saved before the answer
    // lets the session end.
    Shutdown();
    return true;
}

void CSystemTray::Shutdown() {
    // A log-off may come while the loader still fills the set.
    if (loader_) {
        ::WaitForSingleObject(loader_.get(), INFINITE);
        loader_.reset();
    }
    program_.CloseWindows();
    icons_.Clear();
    saving_.SaveAndClose();
    Destroy();
}

void CSystemTray::OnHandlerFailed(UINT message) noexcept {
    LogHandlerFailure(log_, "tray", message);
}

void CSystemTray::OnTimer(UINT_PTR id) {
    if (id == kSaveTimer) {
        saving_.OnTimer();
    }
}

void CSystemTray::StartSaveTimer(unsigned milliseconds) {
    ::SetTimer(Handle(), kSaveTimer, milliseconds, nullptr);
}

void CSystemTray::StopSaveTimer() {
    ::KillTimer(Handle(), kSaveTimer);
}

void CSystemTray::StartWrite(std::function<void()> write) {
    const HWND tray = Handle();
    DiagnosticLog& log = log_;
    auto work = [write, tray, &log] {
        try {
            write();
        } catch (...) {
            // What was not written stays changed for the next save.
            log.Write("save", "writing the dictionaries stopped on an error");
        }
        ::PostMessageW(tray, kDictionariesWrittenMessage, 0, 0);
    };
    writer_ = application_.StartWorkerThread(work);
    if (!writer_) {
        log_.Write("save", "no thread to write on; written on the window's thread");
        work();
    }
}

void CSystemTray::WaitForWrite() {
    if (writer_) {
        ::WaitForSingleObject(writer_.get(), INFINITE);
        writer_.reset();
    }
}

void CSystemTray::ShowSaveFailure(const std::u16string& text) {
    ::MessageBoxW(nullptr, Wide(text).c_str(), L"Vokabix",
                  MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
}

void CSystemTray::OnDestroy() {
    ::PostQuitMessage(0);
}

void CSystemTray::UnregisterHotKeys() {
    // Qualified to reach the free function; the bare name would find this member and recurse.
    vokabix::UnregisterHotKeys(Handle());
}

void CSystemTray::RegisterHotKeys() {
    vokabix::RegisterHotKeys(Handle(), record_.settings);
}

void CSystemTray::SaveSettings() {
    record_.Save();
}

void CSystemTray::OpenHomePage() {
    OpenUrl(kHomePageUrl, true);
}

void CSystemTray::OpenForum() {
    OpenUrl(kForumUrl, true);
}

// The owner of an owner-drawn menu receives its measure and draw requests, so the window passes
// them on to menu_.
bool CSystemTray::OnMeasureItem(MEASUREITEMSTRUCT& item) {
    return menu_.MeasureItem(Handle(), item);
}

bool CSystemTray::OnDrawItem(DRAWITEMSTRUCT& item) {
    return menu_.DrawItem(item);
}

void CSystemTray::ShowTrayIcon(TrayIconKind icon) {
    // Names the one field to change; the tip and the callback message stay as they were added.
    notifyIcon_.uFlags = NIF_ICON;
    notifyIcon_.hIcon = icon == TrayIconKind::On    ? onIcon_.get()
                        : icon == TrayIconKind::Off ? offIcon_.get()
                                                    : startIcon_.get();
    ::Shell_NotifyIconW(NIM_MODIFY, &notifyIcon_);
}

void CSystemTray::SetToggleText(std::u16string_view text) {
    menu_.SetItemText(kCommandToggle, Wide(text));
}

void CSystemTray::ShowBalloon(std::u16string_view text) {
    notifyIcon_.uFlags = NIF_INFO;
    notifyIcon_.dwInfoFlags = NIIF_NONE;
    notifyIcon_.uTimeout = 0;
    CopyCut(notifyIcon_.szInfoTitle, kProductTitle);
    CopyCut(notifyIcon_.szInfo, text);
    ::Shell_NotifyIconW(NIM_MODIFY, &notifyIcon_);
}

// The window must be in the foreground while the menu is open, or a click elsewhere would not
// close it. Without TPM_RETURNCMD the choice arrives as WM_COMMAND and so reaches OnCommand.
void CSystemTray::ShowMenu() {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    // Sized for the monitor the menu opens on.
    if (const int dpi = DpiAt(cursor); dpi != menu_.Dpi()) {
        menu_.SetDpi(dpi);
        LoadMenuIcons();
    }
    ::SetForegroundWindow(Handle());
    ::TrackPopupMenu(menu_.Handle(), TPM_RIGHTALIGN, cursor.x, cursor.y, 0, Handle(), nullptr);
    // Without a message after the menu, a second click on the icon would not open it again.
    ::PostMessageW(Handle(), WM_NULL, 0, 0);
}

}  // namespace vokabix
