// Reads the dictionary window of the running vokabix.exe from outside, as a screen reader
// would, and answers its message boxes: what the controls hold, which rows are selected,
// where things are on the screen.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int kDictionaryList = 1033;
constexpr int kSearchField = 1028;
constexpr int kWordList = 1026;
constexpr int kTranslationView = 1002;
constexpr int kAddWord = 1011;
constexpr int kDeleteWord = 1012;
constexpr int kChangeWord = 1013;
constexpr int kOnTop = 1014;

// Finds the program through its tray window; 0 means that it has none, and no window belongs to
// process 0.
DWORD TrayProcess() {
    DWORD process = 0;
    if (const HWND tray = ::FindWindowW(L"VokabixTray", nullptr)) {
        ::GetWindowThreadProcessId(tray, &process);
    }
    return process;
}

// Carries the question into the EnumWindows callback and the answer back; found stays null when
// nothing matches.
struct Search {
    DWORD process;
    bool messageBox;
    HWND found;
};

BOOL CALLBACK FindWindowOfProgram(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    // Longer class names are cut to 15 characters, which cannot make them equal to the six of
    // "#32770".
    wchar_t className[16] = {};
    ::GetClassNameW(window, className, 16);
    if (process != search->process || std::wcscmp(className, L"#32770") != 0) {
        return TRUE;
    }
    // Message boxes and the dictionary window share the dialog class #32770, so the word list's
    // control ID tells them apart.
    const bool isDictionaryWindow = ::GetDlgItem(window, kWordList) != nullptr;
    // The two flags must differ: a box (false) matches when messageBox is true, the dictionary
    // window (true) when it is false. Returning FALSE ends the enumeration at the first match.
    if (isDictionaryWindow != search->messageBox && ::IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindProgramWindow(bool messageBox) {
    Search search{TrayProcess(), messageBox, nullptr};
    if (search.process != 0) {
        ::EnumWindows(&FindWindowOfProgram, reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
}

// The dictionary window also when hidden.
HWND DictionaryWindow() {
    const DWORD program = TrayProcess();
    HWND window = nullptr;
    // Passing the previous window back continues the search after it. Visibility is not tested
    // here, unlike in FindWindowOfProgram, so a hidden dictionary window is found too.
    while ((window = ::FindWindowExW(nullptr, window, L"#32770", nullptr)) != nullptr) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        if (process == program && ::GetDlgItem(window, kWordList) != nullptr) {
            return window;
        }
    }
    return nullptr;
}

// Sends WM_GETTEXT itself, because GetWindowText does not fetch the text of a control in another
// process. The system copies the text between the processes.
std::wstring TextOf(HWND window) {
    const auto length = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // One more for the terminating null, which the length leaves out.
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    ::SendMessageW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return buffer.data();
}

// Keeps each value on one output line: CR is dropped and LF becomes a bar, so "a\r\nb" prints as
// "a|b".
void PrintUtf8(const char* name, const std::wstring& text) {
    std::wstring shown;
    for (const wchar_t c : text) {
        if (c == L'\r') {
            continue;
        }
        shown += c == L'\n' ? L'|' : c;
    }
    // With -1 as the length the size includes the terminating null, where printf stops.
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, shown.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, shown.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    std::printf("%s=%s\n", name, bytes.c_str());
}

void PrintRect(const char* name, HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    // Left and top in screen coordinates, then width and height: edges 100 and 740 give a width of
    // 640.
    std::printf("%s=%ld %ld %ld %ld\n", name, rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
}

// Prints one name=value line per fact. The list messages used here pass only numbers, so they work
// across processes without memory in the program.
int PrintState(HWND dialog) {
    const HWND words = ::GetDlgItem(dialog, kWordList);
    PrintUtf8("caption", TextOf(dialog));
    std::printf("visible=%d\n", ::IsWindowVisible(dialog) ? 1 : 0);
    std::printf("topmost=%d\n", (::GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0);
    PrintRect("window", dialog);
    PrintRect("dictionary-list", ::GetDlgItem(dialog, kDictionaryList));
    PrintRect("word-list", words);
    PrintRect("add", ::GetDlgItem(dialog, kAddWord));
    PrintRect("delete", ::GetDlgItem(dialog, kDeleteWord));
    PrintRect("change", ::GetDlgItem(dialog, kChangeWord));
    PrintRect("on-top", ::GetDlgItem(dialog, kOnTop));
    PrintRect("search-field", ::GetDlgItem(dialog, kSearchField));
    PrintUtf8("search", TextOf(::GetDlgItem(dialog, kSearchField)));
    PrintUtf8("translation", TextOf(::GetDlgItem(dialog, kTranslationView)));
    PrintRect("translation-view", ::GetDlgItem(dialog, kTranslationView));
    const HWND view = ::GetDlgItem(dialog, kTranslationView);
    std::printf("editable=%d\n", (::GetWindowLongW(view, GWL_STYLE) & ES_READONLY) ? 0 : 1);
    // LB_GETCURSEL answers -1 when no row is selected.
    std::printf("dictionary-row=%d\n",
                static_cast<int>(
                    ::SendMessageW(::GetDlgItem(dialog, kDictionaryList), LB_GETCURSEL, 0, 0)));
    std::printf("rows=%d\n", static_cast<int>(::SendMessageW(words, LVM_GETITEMCOUNT, 0, 0)));
    std::printf("top=%d\n", static_cast<int>(::SendMessageW(words, LVM_GETTOPINDEX, 0, 0)));
    std::printf("per-page=%d\n",
                static_cast<int>(::SendMessageW(words, LVM_GETCOUNTPERPAGE, 0, 0)));
    // Starting at -1 searches from the first row, and the answer is -1 when no row has the state.
    // Selection and focus are asked for separately, since they can be on different rows.
    std::printf("selected=%d\n",
                static_cast<int>(::SendMessageW(words, LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                LVNI_SELECTED)));
    std::printf("focused=%d\n",
                static_cast<int>(
                    ::SendMessageW(words, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)));
    return 0;
}

// The longest static text of the box is its message.
int PrintMessage(HWND box) {
    std::wstring message;
    HWND child = nullptr;
    while ((child = ::FindWindowExW(box, child, L"Static", nullptr)) != nullptr) {
        const std::wstring text = TextOf(child);
        // A box with an icon has a static control for that too, so the first one found need not be
        // the message. On equal lengths the earlier one stays.
        if (text.size() > message.size()) {
            message = text;
        }
    }
    PrintUtf8("caption", TextOf(box));
    PrintUtf8("text", message);
    return 0;
}

int Usage() {
    std::fputs("usage: vx_dict_probe state | message | answer yes|no|ok\n", stderr);
    return 2;
}

}  // namespace

// Exits with 0 on success, 1 when the window asked for is not there or the answer cannot be
// posted, and 2 on wrong usage.
int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::wstring verb = argv[1];
    if (verb == L"state") {
        const HWND dialog = DictionaryWindow();
        return dialog != nullptr ? PrintState(dialog) : 1;
    }
    const HWND box = FindProgramWindow(true);
    if (verb == L"message") {
        return box != nullptr ? PrintMessage(box) : 1;
    }
    if (verb == L"answer" && argc == 3) {
        const std::wstring answer = argv[2];
        // Words other than yes and no choose OK.
        const int id = answer == L"yes" ? IDYES : answer == L"no" ? IDNO : IDOK;
        // Acts as a click on that button. It is posted, so the probe does not wait for the box to
        // close, and exit code 0 says only that the message was queued.
        return box != nullptr && ::PostMessageW(box, WM_COMMAND, id, 0) ? 0 : 1;
    }
    return Usage();
}
