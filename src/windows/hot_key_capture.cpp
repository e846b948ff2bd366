/*
 * Builds a hot key's text, modifier mask and key code from key events. Each key press starts the
 * combination afresh: a modifier alone leaves it open with the held prefixes as its text, and
 * another key completes it. A release alters only an open combination, either shortening the
 * prefixes or, for a Win key, completing it with that key.
 */
#include "windows/hot_key_capture.h"

namespace vokabix {
namespace {

constexpr std::uint16_t kVkBack = 0x08;
constexpr std::uint16_t kVkTab = 0x09;
constexpr std::uint16_t kVkReturn = 0x0D;
constexpr std::uint16_t kVkShift = 0x10;
constexpr std::uint16_t kVkControl = 0x11;
constexpr std::uint16_t kVkMenu = 0x12;
constexpr std::uint16_t kVkEscape = 0x1B;
constexpr std::uint16_t kVkDelete = 0x2E;
constexpr std::uint16_t kVkLeftWin = 0x5B;
constexpr std::uint16_t kVkRightWin = 0x5C;
constexpr std::uint16_t kVkLeftShift = 0xA0;
constexpr std::uint16_t kVkRightMenu = 0xA5;

bool IsWinKey(std::uint16_t vk) {
    return vk == kVkLeftWin || vk == kVkRightWin;
}

// The range 0xA0 to 0xA5 takes in the separate left and right codes of Shift, Ctrl and Alt.
bool IsModifierKey(std::uint16_t vk) {
    return vk == kVkShift || vk == kVkControl || vk == kVkMenu || IsWinKey(vk) ||
           (vk >= kVkLeftShift && vk <= kVkRightMenu);
}

// The order is fixed, whichever key went down first. OnKeyUp leaves Win out here because it adds
// that part itself.
std::u16string HeldPrefixes(const KeyEvent& key, bool withWin) {
    std::u16string text;
    if (key.ctrl) {
        text += u"Ctrl + ";
    }
    if (key.shift) {
        text += u"Shift + ";
    }
    if (key.alt) {
        text += u"Alt + ";
    }
    if (withWin && key.win) {
        text += u"Win + ";
    }
    return text;
}

std::uint16_t ModifierMask(const KeyEvent& key, bool win) {
    return static_cast<std::uint16_t>((key.alt ? kModifierAlt : 0) |
                                      (key.ctrl ? kModifierCtrl : 0) |
                                      (key.shift ? kModifierShift : 0) | (win ? kModifierWin : 0));
}

}  // namespace

KeyOutcome HotKeyCapture::OnKeyDown(const KeyEvent& key) {
    finished_ = false;
    // These keys act specially only when no modifier is held; Ctrl + Delete is recorded like any
    // other combination.
    if (!key.ctrl && !key.shift && !key.alt && !key.win) {
        if (key.vk == kVkBack || key.vk == kVkDelete) {
            finished_ = true;
            Clear();
            return KeyOutcome::Consumed;
        }
        if (key.vk == kVkTab) {
            finished_ = true;
            return KeyOutcome::PassOn;
        }
        if (key.vk == kVkReturn || key.vk == kVkEscape) {
            return KeyOutcome::CancelDialog;
        }
    }
    // With Ctrl and Shift held, a key named K gives "Ctrl + Shift + K" and the mask 2 + 4 = 6.
    text_ = HeldPrefixes(key, true);
    vk_ = 0;
    modifiers_ = 0;
    if (!IsModifierKey(key.vk)) {
        text_ += key.name;
        finished_ = true;
        vk_ = key.vk;
        modifiers_ = ModifierMask(key, key.win);
    }
    return KeyOutcome::Consumed;
}

KeyOutcome HotKeyCapture::OnKeyUp(const KeyEvent& key) {
    // Letting go of the keys of a completed combination must not take its text apart.
    if (finished_) {
        return KeyOutcome::Consumed;
    }
    text_ = HeldPrefixes(key, false);
    // The Win bit is forced on, since the key being released may no longer count as held. Ctrl
    // with Win gives 2 + 8 = 10.
    if (IsWinKey(key.vk)) {
        text_ += key.name;
        finished_ = true;
        vk_ = key.vk;
        modifiers_ = ModifierMask(key, true);
    } else if (key.win) {
        text_ += u"Win + ";
    }
    // The last modifier went up without a main key, so the field falls back to the text for no hot
    // key.
    if (text_.empty()) {
        Clear();
    }
    return KeyOutcome::Consumed;
}

void HotKeyCapture::SetCombination(std::u16string text, std::uint16_t modifiers, std::uint16_t vk) {
    text_ = std::move(text);
    modifiers_ = modifiers;
    vk_ = vk;
}

void HotKeyCapture::Clear() {
    text_ = kNoHotKeyText;
    modifiers_ = 0;
    vk_ = 0;
}

}  // namespace vokabix
