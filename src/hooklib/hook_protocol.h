#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// What crosses between vokabix.exe and vxhook.dll: report numbers, SetData codes, the
// registered request message and the WM_COPYDATA record. Plain numbers, so that the
// portable logic on both sides can use them without <windows.h>; the names differ from
// the system's macros on purpose.
namespace vokabix::hook {

// Reports posted to the receiving window.
inline constexpr std::uint32_t kWmUser = 0x0400;
inline constexpr std::uint32_t HM_ACTIVITY = kWmUser;
inline constexpr std::uint32_t HM_DOUBLECLICK = kWmUser + 1;
inline constexpr std::uint32_t HM_WHEEL = kWmUser + 2;
inline constexpr std::uint32_t HM_ARROW = kWmUser + 3;
// The study key went down while a tip asked for it.
inline constexpr std::uint32_t HM_STUDY = kWmUser + 4;
// The left button went down; lParam is the packed screen point. What lies under it is the
// receiver's to decide.
inline constexpr std::uint32_t HM_PRESS = kWmUser + 5;

// lParam of HM_ACTIVITY with wParam 0.
inline constexpr std::int64_t kActivityOther = 0;
inline constexpr std::int64_t kActivityCtrlOrShift = 1;

// Codes of SetData.
inline constexpr std::uint32_t SD_MSGHOOK = 1;
inline constexpr std::uint32_t SD_WNDPROCHOOK = 2;
inline constexpr std::uint32_t SD_RECEIVER = 3;
inline constexpr std::uint32_t SD_NAVIGATION = 4;
inline constexpr std::uint32_t SD_QUIETKEYS = 5;
// The value is a ProcessStamp: that process's hooks report nothing from now on.
inline constexpr std::uint32_t SD_EXCLUDEPROCESS = 6;
inline constexpr std::uint32_t SD_CLEAREXCLUSIONS = 7;
// The value is the virtual key swallowed and reported as HM_STUDY; 0 for none.
inline constexpr std::uint32_t SD_STUDYKEY = 8;

// A process as the exclusions name it: its id in the low 32 bits, the low 32 bits of its
// creation time above, so that an id the system hands out again is another process.
constexpr std::uint64_t ProcessStamp(std::uint32_t processId, std::uint32_t creationTimeLow) {
    return (std::uint64_t{creationTimeLow} << 32) | processId;
}

// The signature of the SetData export, as the main program looks it up.
using SetDataProc = std::uint32_t (*)(std::uint32_t code, std::int64_t value);

// Both sides register this name and so obtain the number of HM_GETRICHTEXT.
inline constexpr char kTextRequestName[] = "{3E48A4E4-D0D0-45ff-9205-2BFF3FA9B46C}";
inline constexpr wchar_t kTextRequestNameW[] = L"{3E48A4E4-D0D0-45ff-9205-2BFF3FA9B46C}";

// The WM_COPYDATA answer: dwData 0; start and end (unsigned 16-bit, little-endian),
// then the text in UTF-16LE and a terminating 0 unit.
inline constexpr std::uint64_t kRichTextDataId = 0;
inline constexpr std::size_t kRichTextStartOffset = 0;
inline constexpr std::size_t kRichTextEndOffset = 2;
inline constexpr std::size_t kRichTextTextOffset = 4;
inline constexpr std::size_t kRichTextMinBytes = 6;

constexpr std::size_t RichTextRecordBytes(std::size_t textUnits) {
    return 2 * textUnits + kRichTextMinBytes;
}

// After the terminator the answer may carry the word's box on screen, in physical pixels:
// left, top, right, bottom as signed 32-bit little-endian values. A reader that stops at
// the terminator never sees it.
inline constexpr std::size_t kRichTextBoxBytes = 16;

// Both sides register this name for the edit control's request. It is sent, not posted:
// wParam a serial number, lParam the point in the control's client coordinates
// (PackPoint). While the receiver waits for it to return, the hook library in the
// control's thread sends the EditTextRecord back with WM_COPYDATA (wParam the control).
inline constexpr char kEditRequestName[] = "{8C1D5F62-7A3B-4E0C-9B17-5D2E6A4F03C8}";
inline constexpr wchar_t kEditRequestNameW[] = L"{8C1D5F62-7A3B-4E0C-9B17-5D2E6A4F03C8}";
inline constexpr std::uint64_t kEditTextDataId = 1;

// The longest line the record carries; a longer one the receiver reads itself.
inline constexpr std::size_t kEditTextMaxUnits = 4096;

enum class EditTextStatus : std::uint32_t {
    kAnswered = 1,  // the line, the place in it and the line's box
    kNoText = 2,    // nothing to read at the point: nothing is shown
    // too long for the record, or copied short: the receiver reads it with its messages
    kReadByReceiver = 3,
};

// A box in a window's client coordinates; left and top inside, right and bottom outside.
struct ClientBox {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const ClientBox&, const ClientBox&) = default;
};

// The edit control's answer, as sent: the header, then as many text units as cbData holds
// (the line, no terminator). Both sides are the same build, so the layout is the struct's.
struct EditTextRecord {
    std::uint32_t serial = 0;
    EditTextStatus status = EditTextStatus::kNoText;
    // The cursor's place in the line, 0 to the line's length.
    std::int32_t position = 0;
    // The line's box; all 0 when the control did not tell it.
    ClientBox line;
    char16_t text[kEditTextMaxUnits];
};

inline constexpr std::size_t kEditTextHeaderBytes = offsetof(EditTextRecord, text);

static_assert(kEditTextHeaderBytes == 7 * sizeof(std::uint32_t) &&
                  sizeof(EditTextRecord) == kEditTextHeaderBytes + 2 * kEditTextMaxUnits &&
                  std::is_standard_layout_v<EditTextRecord> &&
                  std::is_trivially_copyable_v<EditTextRecord>,
              "seven 32-bit values, then the text units, with no padding");

// Window and hook handles travel through the shared section as their low 32 bits.
// User handles are 32-bit significant, and the system documents sign extension as the
// way back to a full handle.
constexpr std::uint32_t NarrowHandle(std::uint64_t handle) {
    return static_cast<std::uint32_t>(handle);
}
constexpr std::uint64_t WidenHandle(std::uint32_t value) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(value)));
}

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// x in the low 16 bits, y in the high 16 bits.
constexpr std::int64_t PackPoint(ScreenPoint point) {
    const auto x = static_cast<std::uint32_t>(point.x) & 0xFFFFu;
    const auto y = static_cast<std::uint32_t>(point.y) & 0xFFFFu;
    return static_cast<std::int64_t>((y << 16) | x);
}

// Sign-extends both halves: monitors left of or above the primary one have negative
// coordinates.
constexpr ScreenPoint UnpackPoint(std::int64_t packed) {
    const auto bits = static_cast<std::uint32_t>(packed);
    return {static_cast<std::int16_t>(bits & 0xFFFFu), static_cast<std::int16_t>(bits >> 16)};
}

}  // namespace vokabix::hook
