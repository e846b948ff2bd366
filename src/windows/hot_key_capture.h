#pragma once

#include <cstdint>
#include <string>

namespace vokabix {

// A key message as the hot key field sees it: the key, its name in the keyboard layout's
// language and the modifier keys held at that moment.
struct KeyEvent {
    std::uint16_t vk = 0;
    std::u16string name;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool win = false;
};

enum class KeyOutcome {
    Consumed,
    // Left to the dialog: Tab moves the focus on.
    PassOn,
    // Enter and Escape close the options sheet as its Cancel does.
    CancelDialog,
};

inline constexpr std::uint16_t kModifierAlt = 1;
inline constexpr std::uint16_t kModifierCtrl = 2;
inline constexpr std::uint16_t kModifierShift = 4;
inline constexpr std::uint16_t kModifierWin = 8;

inline constexpr char16_t kNoHotKeyText[] = u"Нет";

// The text, modifier mask and key code that the hot key field builds from key presses and
// releases. A new field is empty and finished.
class HotKeyCapture {
public:
    KeyOutcome OnKeyDown(const KeyEvent& key);
    KeyOutcome OnKeyUp(const KeyEvent& key);

    void SetCombination(std::u16string text, std::uint16_t modifiers, std::uint16_t vk);
    const std::u16string& Text() const { return text_; }
    std::uint16_t Modifiers() const { return modifiers_; }
    std::uint16_t VK() const { return vk_; }
    bool IsFinished() const { return finished_; }

private:
    void Clear();

    std::u16string text_;
    std::uint16_t modifiers_ = 0;
    std::uint16_t vk_ = 0;
    bool finished_ = true;
};

}  // namespace vokabix
