/*
 * Implements the clipboard port with the Win32 clipboard and global memory calls. Data is reached
 * through LockedBlock, whose scope ends the lock before a block is passed on. Reading, emptying
 * and handing over work only between a successful Open and Close. Ownership of a block moves to
 * the system when SetClipboardData succeeds and otherwise stays with the caller.
 */
#include "capture/clipboard_win.h"

#include <windows.h>

#include <cstring>

namespace vokabix {

namespace {

constexpr UINT kSharedBlock = GMEM_MOVEABLE | GMEM_DDESHARE;

HGLOBAL AsGlobal(ClipboardBlock block) {
    return reinterpret_cast<HGLOBAL>(block);
}

// The bytes of a memory block, locked for the length of a scope.
class LockedBlock {
public:
    // The members are initialized in declaration order: the size is asked for only once the lock
    // has succeeded, so null data goes with size 0.
    explicit LockedBlock(HANDLE block)
        : block_(block),
          data_(block ? GlobalLock(block) : nullptr),
          size_(data_ ? GlobalSize(block) : 0) {}
    LockedBlock(const LockedBlock&) = delete;
    LockedBlock& operator=(const LockedBlock&) = delete;
    ~LockedBlock() {
        if (data_) {
            GlobalUnlock(block_);
        }
    }

    const void* data() const { return data_; }
    void* data() { return data_; }
    std::size_t size() const { return size_; }

private:
    HANDLE block_;
    void* data_;
    std::size_t size_;
};

// Clipboard text ends at its terminator or at the end of its block, whichever is first.
template <typename Unit>
std::basic_string<Unit> TextOfFormat(UINT format) {
    // The handle belongs to the clipboard, so it is locked and read but not freed.
    const LockedBlock block(GetClipboardData(format));
    if (!block.data()) {
        return {};
    }
    const auto* units = static_cast<const Unit*>(block.data());
    // Rounds down to whole units: 11 bytes give 5 wide characters, and the odd byte is not read.
    const std::size_t capacity = block.size() / sizeof(Unit);
    std::size_t length = 0;
    while (length < capacity && units[length] != Unit{}) {
        ++length;
    }
    return std::basic_string<Unit>(units, length);
}

}  // namespace

bool ClipboardWin::Open() {
    return OpenClipboard(nullptr) != FALSE;
}

void ClipboardWin::Close() {
    CloseClipboard();
}

void ClipboardWin::Empty() {
    EmptyClipboard();
}

std::uint32_t ClipboardWin::NextFormat(std::uint32_t after) {
    return EnumClipboardFormats(after);
}

ClipboardBlock ClipboardWin::CopyBlock(std::uint32_t format) {
    const HANDLE data = GetClipboardData(format);
    // A size of 0 is turned away before anything is locked or allocated.
    if (!data || GlobalSize(data) == 0) {
        return 0;
    }
    const LockedBlock source(data);
    if (!source.data()) {
        return 0;
    }
    const HGLOBAL copy = GlobalAlloc(kSharedBlock, source.size() + 1);
    if (!copy) {
        return 0;
    }
    {
        // This inner scope unlocks the copy before it is returned, since it may go to
        // SetClipboardData later.
        LockedBlock target(copy);
        if (!target.data()) {
            GlobalFree(copy);
            return 0;
        }
        std::memcpy(target.data(), source.data(), source.size());
    }
    return reinterpret_cast<ClipboardBlock>(copy);
}

bool ClipboardWin::HandOver(std::uint32_t format, ClipboardBlock block) {
    // After success the block must no longer be freed or changed here; on false the caller still
    // has to free it.
    return SetClipboardData(format, AsGlobal(block)) != nullptr;
}

void ClipboardWin::Free(ClipboardBlock block) {
    GlobalFree(AsGlobal(block));
}

std::uint32_t ClipboardWin::FirstTextFormat() {
    // Enumeration starts at 0 and follows the clipboard's order, so with CF_TEXT listed before
    // CF_UNICODETEXT the answer is CF_TEXT.
    for (UINT format = EnumClipboardFormats(0); format != 0;
         format = EnumClipboardFormats(format)) {
        if (format == CF_UNICODETEXT || format == CF_TEXT || format == CF_OEMTEXT) {
            return format;
        }
    }
    return 0;
}

std::u16string ClipboardWin::UnicodeText() {
    const std::wstring text = TextOfFormat<wchar_t>(CF_UNICODETEXT);
    // Both character types are 16 bits wide on Windows, so units are copied one to one and
    // surrogate pairs survive.
    return std::u16string(text.begin(), text.end());
}

std::string ClipboardWin::AnsiText() {
    return TextOfFormat<char>(CF_TEXT);
}

void ClipboardWin::PutLocale(std::uint32_t locale) {
    const HGLOBAL block = GlobalAlloc(kSharedBlock, sizeof(LCID));
    if (!block) {
        return;
    }
    {
        LockedBlock target(block);
        if (target.data()) {
            const LCID value = locale;
            std::memcpy(target.data(), &value, sizeof value);
        }
    }
    // Only a refused block is freed, because an accepted one is the system's.
    if (!SetClipboardData(CF_LOCALE, block)) {
        GlobalFree(block);
    }
}

}  // namespace vokabix
