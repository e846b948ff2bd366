/*
 * Feeds key presses and releases to HotKeyCapture and checks the text, modifier mask and key that
 * result. Cases gives whole sequences; each runs through a new capture, with the outcome checked
 * at every step and the state after the last one. The mask adds 1 for Alt, 2 for Ctrl, 4 for Shift
 * and 8 for Win, as the Windows hot key flags do.
 */
#include "windows/hot_key_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vokabix {
namespace {

enum class Press { Down, Up };

// Modifier states are those the system reports at the message: a modifier's own press
// already shows it held, its release shows it up.
struct Step {
    Press press;
    KeyEvent key;
    // Most keys are swallowed by the field, so a step names an outcome only where the key is
    // passed on or cancels the dialog.
    KeyOutcome outcome = KeyOutcome::Consumed;
};

// The expected text, mask and key describe the capture after the last step; what it holds in
// between is not compared.
struct SequenceCase {
    const char* what;
    std::vector<Step> steps;
    std::u16string text;
    std::uint16_t modifiers;
    std::uint16_t vk;
};

// The virtual key code of a letter is the ASCII code of its capital, so 0x46 is 'F'.
constexpr std::uint16_t kF = 0x46;
constexpr std::uint16_t kF5 = 0x74;

// A flag left out means that the modifier is up. Key(kF, u"F", true) is F with Ctrl alone held,
// and it needs no earlier step that presses Ctrl.
KeyEvent Key(std::uint16_t vk, std::u16string name, bool ctrl = false, bool shift = false,
             bool alt = false, bool win = false) {
    return KeyEvent{vk, std::move(name), ctrl, shift, alt, win};
}

const KeyEvent kCtrlDown = Key(0x11, u"Ctrl", true);
const KeyEvent kCtrlUp = Key(0x11, u"Ctrl");
const KeyEvent kShiftDownWithCtrl = Key(0x10, u"Shift", true, true);

// While only modifiers are held, the text already shows their prefixes but mask and key stay 0.
// Both are set once another key completes the combination: Ctrl, Shift and F give 2 + 4 = 6, and
// all four modifiers give 15.
std::vector<SequenceCase> Cases() {
    // A Win key is both a prefix and a key of its own. Its press completes nothing; its release
    // does if no other key came, and the mask keeps 8 although the release reports Win as up. With
    // Ctrl still held that gives 2 + 8 = 10.
    return {
        {"Ctrl, Shift and F make a combination; releases keep it",
         {{Press::Down, kCtrlDown},
          {Press::Down, kShiftDownWithCtrl},
          {Press::Down, Key(kF, u"F", true, true)},
          {Press::Up, Key(kF, u"F", true, true)},
          {Press::Up, Key(0x10, u"Shift", true)},
          {Press::Up, kCtrlUp}},
         u"Ctrl + Shift + F",
         6,
         kF},
        {"a single key without modifiers is accepted",
         {{Press::Down, Key(kF5, u"F5")}, {Press::Up, Key(kF5, u"F5")}},
         u"F5",
         0,
         kF5},
        {"prefixes come in the order Ctrl, Shift, Alt, Win",
         {{Press::Down, Key(kF, u"F", true, true, true, true)}},
         u"Ctrl + Shift + Alt + Win + F",
         15,
         kF},
        {"held modifiers alone show their prefixes without a key",
         {{Press::Down, kCtrlDown}, {Press::Down, kShiftDownWithCtrl}},
         u"Ctrl + Shift + ",
         0,
         0},
        {"releasing one of two modifiers shows the one still held",
         {{Press::Down, kCtrlDown},
          {Press::Down, kShiftDownWithCtrl},
          {Press::Up, Key(0x10, u"Shift", true)}},
         u"Ctrl + ",
         0,
         0},
        {"Ctrl pressed and released alone shows none",
         {{Press::Down, kCtrlDown}, {Press::Up, kCtrlUp}},
         u"Нет",
         0,
         0},
        {"a Win key pressed and released alone becomes the combination",
         {{Press::Down, Key(0x5B, u"Left Windows", false, false, false, true)},
          {Press::Up, Key(0x5B, u"Left Windows")}},
         u"Left Windows",
         8,
         0x5B},
        {"a Win key released while Ctrl is held keeps Ctrl in the mask",
         {{Press::Down, kCtrlDown},
          {Press::Down, Key(0x5C, u"Right Windows", true, false, false, true)},
          {Press::Up, Key(0x5C, u"Right Windows", true)}},
         u"Ctrl + Right Windows",
         10,
         0x5C},
        {"releasing Ctrl while a Win key is held shows Win",
         {{Press::Down, Key(0x5B, u"Left Windows", false, false, false, true)},
          {Press::Down, Key(0x11, u"Ctrl", true, false, false, true)},
          {Press::Up, Key(0x11, u"Ctrl", false, false, false, true)}},
         u"Win + ",
         0,
         0},
        {"Backspace without modifiers clears",
         {{Press::Down, Key(kF, u"F", true)}, {Press::Down, Key(0x08, u"Backspace")}},
         u"Нет",
         0,
         0},
        {"Delete without modifiers clears",
         {{Press::Down, Key(kF, u"F", true)},
          {Press::Down, Key(0x2E, u"Delete")},
          {Press::Up, Key(0x2E, u"Delete")}},
         u"Нет",
         0,
         0},
        {"Backspace with Ctrl is part of a combination",
         {{Press::Down, kCtrlDown}, {Press::Down, Key(0x08, u"Backspace", true)}},
         u"Ctrl + Backspace",
         2,
         0x08},
        {"Tab passes on and leaves the combination",
         {{Press::Down, Key(kF, u"F", false, false, true)},
          {Press::Up, Key(kF, u"F", false, false, true)},
          {Press::Down, Key(0x09, u"Tab"), KeyOutcome::PassOn},
          {Press::Up, Key(0x09, u"Tab")}},
         u"Alt + F",
         1,
         kF},
        {"Enter and Escape close the sheet as Cancel",
         {{Press::Down, Key(kF5, u"F5")},
          {Press::Down, Key(0x0D, u"Enter"), KeyOutcome::CancelDialog},
          {Press::Down, Key(0x1B, u"Esc"), KeyOutcome::CancelDialog}},
         u"F5",
         0,
         kF5},
        {"Escape with Shift is part of a combination",
         {{Press::Down, Key(0x1B, u"Esc", false, true)}},
         u"Shift + Esc",
         4,
         0x1B},
        {"a new press after a finished combination starts over",
         {{Press::Down, Key(kF, u"F", true)},
          {Press::Up, Key(kF, u"F", true)},
          {Press::Up, kCtrlUp},
          {Press::Down, Key(0x41, u"A", false, true)}},
         u"Shift + A",
         4,
         0x41},
    };
}

TEST(HotKeyCapture, NewFieldIsEmptyAndFinished) {
    const HotKeyCapture capture;
    // The text of a new field is empty, unlike that of a cleared one, which reads u"Нет".
    EXPECT_EQ(capture.Text(), u"");
    EXPECT_EQ(capture.Modifiers(), 0);
    EXPECT_EQ(capture.VK(), 0);
    EXPECT_TRUE(capture.IsFinished());
}

TEST(HotKeyCapture, KeySequencesGiveTextMaskAndKey) {
    for (const SequenceCase& c : Cases()) {
        // A new capture for each case, since a finished combination would otherwise carry over
        // into the next sequence.
        HotKeyCapture capture;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            // Tab, Enter and Escape without modifiers leave text, mask and key alone, so a wrong
            // outcome for them would show only here.
            const KeyOutcome outcome =
                step.press == Press::Down ? capture.OnKeyDown(step.key) : capture.OnKeyUp(step.key);
            EXPECT_EQ(outcome, step.outcome) << c.what << ", step " << i;
        }
        EXPECT_EQ(capture.Text(), c.text) << c.what;
        EXPECT_EQ(capture.Modifiers(), c.modifiers) << c.what;
        EXPECT_EQ(capture.VK(), c.vk) << c.what;
    }
}

TEST(HotKeyCapture, ReleaseOfAnUnfinishedKeyIsConsumedWithoutChangeOnceFinished) {
    HotKeyCapture capture;
    // This capture has seen no press. In the sequence where Ctrl is pressed and released alone,
    // the release turns the text into u"Нет"; after SetCombination the same release must leave the
    // combination as it is.
    capture.SetCombination(u"Ctrl + Q", 2, 0x51);
    EXPECT_EQ(capture.OnKeyUp(kCtrlUp), KeyOutcome::Consumed);
    EXPECT_EQ(capture.Text(), u"Ctrl + Q");
    EXPECT_EQ(capture.VK(), 0x51);
}

}  // namespace
}  // namespace vokabix
