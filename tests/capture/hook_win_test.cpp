// The capture window with real timers, a real tip and real edit controls: one in this
// process, which it must never read, and one in another process, which it reads.
#include "capture/hook_win.h"
#include "diagnostics/recording_log.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "capture/capture_at_win.h"
#include "dictionaries/dictionary_set.h"
#include "files/file_system.h"
#include "hooklib/hook_protocol.h"
#include "morphology/morphology_registry.h"
#include "platform/kernel_handles_win.h"
#include "platform/user_handles_win.h"
#include "presentation/study_list.h"
#include "temp_folder.h"

namespace vokabix {
namespace {

constexpr wchar_t kLine[] = L"please turn it off now again";
// Counting from zero, "please " takes 0 to 6 and the "t" of "turn" is 7, so 8 is its "u": a point
// inside the word, not on its edge.
constexpr int kTurnIndex = 8;
constexpr wchar_t kTargetClass[] = L"VokabixCaptureTarget";
// Longer than the rest timer's 500 ms.
constexpr DWORD kRestMs = 900;

// The rest timer and the tip live on this thread, so its messages must flow.
void PumpFor(DWORD milliseconds) {
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps to zero: a start
    // of 0xFFFFFFF0 and a reading of 0x10 give 0x20, 32 ms.
    const DWORD start = ::GetTickCount();
    MSG message;
    while (::GetTickCount() - start < milliseconds) {
        // The queue is emptied before the wait, because MsgWaitForMultipleObjects wakes for new
        // input, not for messages a peek has already seen. Its 10 ms limit brings the loop back to
        // its deadline when nothing arrives.
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Only this process's tip: other tests may show theirs meanwhile.
BOOL CALLBACK FindVisibleTip(HWND window, LPARAM found) {
    wchar_t className[32] = {};
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    if (process == ::GetCurrentProcessId() && ::IsWindowVisible(window) &&
        ::GetClassNameW(window, className, 32) > 0 &&
        std::wstring_view(className) == L"CPPToolTip") {
        *reinterpret_cast<HWND*>(found) = window;
        // FALSE ends EnumWindows, so the first match in its order is the one kept.
        return FALSE;
    }
    return TRUE;
}

// An empty result means either that no tip of this process is visible or that the visible one has
// no text. Text beyond 1023 units is cut.
std::wstring VisibleTipText() {
    HWND tip = nullptr;
    ::EnumWindows(FindVisibleTip, reinterpret_cast<LPARAM>(&tip));
    if (tip == nullptr) {
        return L"";
    }
    wchar_t text[1024] = {};
    ::GetWindowTextW(tip, text, 1024);
    return text;
}

POINT ScreenPointInChar(HWND edit, int index) {
    const auto place = static_cast<DWORD>(::SendMessageW(edit, EM_POSFROMCHAR, index, 0));
    // EM_POSFROMCHAR packs two signed 16-bit client coordinates. Through short, 0xFFF6 becomes -10
    // and not 65526, as for a character scrolled out to the left. The added pixels move the point
    // from the character's top left corner into its body.
    POINT point{static_cast<short>(LOWORD(place)) + 2, static_cast<short>(HIWORD(place)) + 4};
    ::ClientToScreen(edit, &point);
    return point;
}

// CreateProcessW returns before the new process has made its windows, so this polls: 200 tries 50
// ms apart, about ten seconds, then nullptr. The main window may exist before its edit control,
// which is why both are looked up on each try.
HWND WaitForTargetEdit() {
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (const HWND main = ::FindWindowW(kTargetClass, nullptr)) {
            if (const HWND edit = ::FindWindowExW(main, nullptr, L"Edit", nullptr)) {
                return edit;
            }
        }
        ::Sleep(50);
    }
    return nullptr;
}

// The capture target's process, ended with the test.
class CaptureTarget {
public:
    CaptureTarget() {
        STARTUPINFOW startup{sizeof(startup)};
        PROCESS_INFORMATION started{};
        std::wstring command = L"\"" VOKABIX_CAPTURE_TARGET L"\"";
        if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &started)) {
            process_.reset(started.hProcess);
            thread_.reset(started.hThread);
        }
    }
    CaptureTarget(const CaptureTarget&) = delete;
    CaptureTarget& operator=(const CaptureTarget&) = delete;
    ~CaptureTarget() { Stop(); }

    // None when the target did not start or show its window.
    HWND Edit() const { return process_ ? WaitForTargetEdit() : nullptr; }
    void Stop() const {
        if (process_) {
            ::TerminateProcess(process_.get(), 0);
            ::WaitForSingleObject(process_.get(), 5000);
        }
    }

private:
    UniqueKernelHandle process_;
    UniqueKernelHandle thread_;
};

// The tip shows no dictionary icons here.
class NoIcons final : public SmallIconSource {
public:
    std::uint32_t SmallIconHandle(const Dictionary&) override { return 0; }
};

class CHookTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"en-ru.dic", "en-ru.cfg"}) {
            std::filesystem::copy_file(std::filesystem::path(VOKABIX_SAMPLE_DICTS) / file,
                                       folder_.path() / file);
        }
        dictionaries_.Load(folder_.path(), RealFileSystem(), &MorphologyRegistry::Instance());
        settings_.JustWithCtrl = 0;
        settings_.WordsLog = 0;
        ASSERT_TRUE(hook_.Create(L"no-hook-library-here.dll"));
        hook_.SwitchOn();
    }

    // What the hook library reports when the cursor stops over a window.
    void RestOn(HWND window, POINT point) {
        ::PostMessageW(hook_.Handle(), hook::HM_ACTIVITY, reinterpret_cast<WPARAM>(window),
                       MAKELPARAM(point.x & 0xFFFF, point.y & 0xFFFF));
        // RestOn has only posted its message, so it is this loop that delivers it and then lets
        // the rest timer run out.
        PumpFor(kRestMs);
    }

    TempFolder folder_;
    DictionarySet dictionaries_;
    Settings settings_;
    RecordingLog log_;
    NoIcons icons_;
    StudyList studyList_{RealFileSystem(), folder_.path() / kStudyListFileName,
                         [] { return std::string(); }};
    CHook hook_{settings_,      dictionaries_, icons_, RealFileSystem(),
                folder_.path(), studyList_,    log_};
};

TEST_F(CHookTest, RestOnAnEditControlOfItsOwnProcess_ShowsNothing) {
    const UniqueWindow edit(::CreateWindowExW(0, L"Edit", kLine,
                                              WS_POPUP | WS_VISIBLE | ES_AUTOHSCROLL, 100, 100, 400,
                                              30, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(edit);
    PumpFor(100);
    const POINT point = ScreenPointInChar(edit.get(), kTurnIndex);
    // The control itself is readable: only its owner keeps it from being read.
    TextSourceWin source(log_);
    const SourceText read =
        source.CaptureAt(reinterpret_cast<std::uintptr_t>(edit.get()), {point.x, point.y});
    ASSERT_TRUE(read.request);
    EXPECT_FALSE(read.request->text.empty());

    RestOn(edit.get(), point);

    EXPECT_EQ(VisibleTipText(), L"");
}

TEST_F(CHookTest, RestOnAnEditControlOfAnotherProcess_ShowsItsTranslation) {
    const CaptureTarget target;
    const HWND edit = target.Edit();

    if (edit != nullptr) {
        RestOn(edit, ScreenPointInChar(edit, kTurnIndex));
    }
    const std::wstring tip = VisibleTipText();
    target.Stop();

    ASSERT_NE(edit, nullptr) << "the capture target did not start";
    EXPECT_NE(tip.find(L"turn"), std::wstring::npos)
        << "tip: " << std::string(tip.begin(), tip.end());
}

// The capture target with the real hook library's window-procedure hook in it, and a
// receiver here that hands the library's answers to the text source, as CHook does.
class EditThroughTheHookLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        library_.reset(::LoadLibraryW(L"" VOKABIX_HOOK_LIBRARY));
        ASSERT_TRUE(library_);
        setData_ = reinterpret_cast<hook::SetDataProc>(
            reinterpret_cast<void (*)()>(::GetProcAddress(library_.get(), "SetData")));
        const auto beta = reinterpret_cast<HOOKPROC>(
            reinterpret_cast<void (*)()>(::GetProcAddress(library_.get(), "Beta")));
        ASSERT_TRUE(setData_ && beta);
        hook_.reset(::SetWindowsHookExW(WH_CALLWNDPROC, beta, library_.get(), 0));
        ASSERT_TRUE(hook_);
        setData_(hook::SD_WNDPROCHOOK, reinterpret_cast<std::intptr_t>(hook_.get()));
        setData_(hook::SD_MSGHOOK, 0);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Receive;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"VokabixEditAnswerTest";
        ::RegisterClassW(&windowClass);
        receiver_.reset(::CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1,
                                          nullptr, nullptr, windowClass.hInstance, nullptr));
        ASSERT_TRUE(receiver_);
        gSource = &source_;
        gEditAnswers = 0;
        setData_(hook::SD_RECEIVER, reinterpret_cast<std::intptr_t>(receiver_.get()));
    }

    void TearDown() override {
        if (setData_) {
            setData_(hook::SD_RECEIVER, 0);
        }
        gSource = nullptr;
        hook_.reset();
    }

    static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COPYDATA && gSource) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            ++gEditAnswers;
            gSource->OnEditAnswer(
                wParam, data->dwData,
                std::span(static_cast<const std::byte*>(data->lpData), data->cbData));
            return TRUE;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }

    static inline TextSourceWin* gSource = nullptr;
    static inline int gEditAnswers = 0;
    UniqueModule library_;
    UniqueHook hook_;
    hook::SetDataProc setData_ = nullptr;
    UniqueWindow receiver_;
    RecordingLog log_;
    TextSourceWin source_{log_};
};

TEST_F(EditThroughTheHookLibrary, AnEditControlOfAnotherProcessAnswersInOneMessage) {
    const CaptureTarget target;
    const HWND edit = target.Edit();
    SourceText read;
    if (edit != nullptr) {
        const POINT point = ScreenPointInChar(edit, kTurnIndex);
        read = source_.CaptureAt(reinterpret_cast<std::uintptr_t>(edit), {point.x, point.y});
    }
    target.Stop();

    ASSERT_NE(edit, nullptr) << "the capture target did not start";
    EXPECT_EQ(gEditAnswers, 1);
    ASSERT_TRUE(read.request);
    EXPECT_EQ(read.request->text, u"please turn it off now again");
    EXPECT_GE(read.request->start, kTurnIndex);
    EXPECT_LE(read.request->start, kTurnIndex + 1);
    ASSERT_TRUE(read.line);
    EXPECT_GT(read.line->Height(), 0);
}

}  // namespace
}  // namespace vokabix
