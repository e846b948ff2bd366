#include <cstdint>

#include "hooklib/edit_text_answer.h"
#include "hooklib/hook_procedures_win.h"

namespace vokabix::hook {

namespace {

// The receiver is waiting for its request to return; later the answer is of no use.
constexpr UINT kDeliveryTimeoutMs = 250;

// The control's own messages, called straight from its thread. Its window procedure is
// called directly: a sent message would run every window-procedure hook of the system
// again (ours too), which under Wine costs calls to its server each time.
class EditInThreadWin final : public EditInThread {
public:
    explicit EditInThreadWin(HWND edit) noexcept
        : window_(edit),
          procedure_(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_WNDPROC))) {}

    bool IsPassword() noexcept override {
        return (GetWindowLongPtrW(window_, GWL_STYLE) & ES_PASSWORD) != 0 ||
               Call(EM_GETPASSWORDCHAR, 0, 0) != 0;
    }
    std::uint32_t CharFromPos(ScreenPoint client) noexcept override {
        const LPARAM point = MAKELPARAM(client.x & 0xFFFF, client.y & 0xFFFF);
        return static_cast<std::uint32_t>(Call(EM_CHARFROMPOS, 0, point));
    }
    std::int32_t LineIndex(std::int32_t line) noexcept override {
        return static_cast<std::int32_t>(Call(EM_LINEINDEX, line, 0));
    }
    std::int32_t LineLength(std::int32_t index) noexcept override {
        return static_cast<std::int32_t>(Call(EM_LINELENGTH, index, 0));
    }
    std::optional<ScreenPoint> PosFromChar(std::int32_t index) noexcept override {
        if (index < 0) {
            return std::nullopt;
        }
        const auto place = static_cast<DWORD>(Call(EM_POSFROMCHAR, index, 0));
        if (place == 0xFFFFFFFF) {
            return std::nullopt;
        }
        return ScreenPoint{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
    }
    ScreenPoint ClientSize() noexcept override {
        RECT client{};
        GetClientRect(window_, &client);
        return {client.right, client.bottom};
    }
    std::int32_t CopyLine(std::int32_t line, std::span<char16_t> buffer) noexcept override {
        return static_cast<std::int32_t>(
            Call(EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer.data())));
    }

private:
    LRESULT Call(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
        return procedure_ ? CallWindowProcW(procedure_, window_, message, wParam, lParam) : 0;
    }

    HWND window_;
    WNDPROC procedure_;
};

}  // namespace

void AnswerEditTextRequest(HWND edit, std::uint32_t serial, POINT client, HWND receiver) noexcept {
    EditInThreadWin messages(edit);
    EditTextRecord record;
    const std::size_t bytes = ComposeEditTextAnswer(messages, {client.x, client.y}, serial, record);
    COPYDATASTRUCT data{};
    data.dwData = kEditTextDataId;
    data.cbData = static_cast<DWORD>(bytes);
    data.lpData = &record;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(receiver, WM_COPYDATA, reinterpret_cast<WPARAM>(edit),
                        reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG | SMTO_ERRORONEXIT,
                        kDeliveryTimeoutMs, &ignored);
}

}  // namespace vokabix::hook
