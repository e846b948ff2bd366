#include "capture/selection_system_win.h"

#include "capture/window_process_win.h"
#include "platform/window_value_win.h"

namespace vokabix {

namespace {

constexpr int kClassNameBuffer = 30;

// wchar_t is 16 bits wide on Windows, so the units carry over unchanged.
std::u16string AsText(const wchar_t* text, std::size_t length) {
    return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

}  // namespace

void SelectionSystemWin::SetData(std::uint32_t code, std::int64_t value) {
    if (setData_) {
        setData_(code, value);
    }
}

void SelectionSystemWin::JoinClipboardViewers() {
    nextViewer_ = SetClipboardViewer(window_);
}

void SelectionSystemWin::LeaveClipboardViewers() {
    ChangeClipboardChain(window_, nextViewer_);
    nextViewer_ = nullptr;
}

std::u16string SelectionSystemWin::ProcessNameOf(std::uint64_t window) {
    return ProcessOfWindow(AsWindow(window)).name;
}

std::u16string SelectionSystemWin::ClassNameOf(std::uint64_t window) {
    // Room for 29 units and the terminator; a longer class name is cut.
    wchar_t name[kClassNameBuffer] = {};
    const int length = GetClassNameW(AsWindow(window), name, kClassNameBuffer);
    return AsText(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// One event per SendInput call, as the copy expects; a refused event is not retried.
void SelectionSystemWin::SendKey(std::uint16_t virtualKey, std::uint32_t flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// The leading :: below is needed: a plain Sleep would call this method again without end.
void SelectionSystemWin::Sleep(std::uint32_t milliseconds) {
    ::Sleep(milliseconds);
}

}  // namespace vokabix
