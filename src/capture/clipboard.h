#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/code_page.h"

namespace vokabix {

inline constexpr std::uint32_t kClipboardText = 1;          // CF_TEXT
inline constexpr std::uint32_t kClipboardOemText = 7;       // CF_OEMTEXT
inline constexpr std::uint32_t kClipboardLocale = 16;       // CF_LOCALE
inline constexpr std::uint32_t kClipboardDibV5 = 17;        // CF_DIBV5
inline constexpr std::uint32_t kClipboardUnicodeText = 13;  // CF_UNICODETEXT

// A movable, shareable memory block owned by whoever holds it.
using ClipboardBlock = std::uintptr_t;

// The system clipboard, opened without an owner window.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual void Empty() = 0;
    // EnumClipboardFormats: the format after the given one, 0 at the end.
    virtual std::uint32_t NextFormat(std::uint32_t after) = 0;
    // A copy, one byte larger, of the format's data when that is a memory block of
    // non-zero size; 0 otherwise or when it cannot be copied.
    virtual ClipboardBlock CopyBlock(std::uint32_t format) = 0;
    // SetClipboardData: true when the clipboard took the block over.
    virtual bool HandOver(std::uint32_t format, ClipboardBlock block) = 0;
    virtual void Free(ClipboardBlock block) = 0;
    // The first text format in the clipboard's order: the one the application put
    // there, since the system lists the formats it converts to after it. 0 for none.
    virtual std::uint32_t FirstTextFormat() = 0;
    // The text up to its terminator.
    virtual std::u16string UnicodeText() = 0;
    virtual std::string AnsiText() = 0;
    // A 4-byte block holding the locale identifier, as CF_LOCALE.
    virtual void PutLocale(std::uint32_t locale) = 0;
};

// The clipboard's content saved before a simulated copy and put back after it. Blocks
// that are never handed back are freed.
class ClipboardSnapshot {
public:
    explicit ClipboardSnapshot(Clipboard& clipboard) : clipboard_(clipboard) {}
    ClipboardSnapshot(const ClipboardSnapshot&) = delete;
    ClipboardSnapshot& operator=(const ClipboardSnapshot&) = delete;
    ~ClipboardSnapshot();

    // Copies every memory block but CF_DIBV5, then empties the clipboard, so that what
    // it holds afterwards came from the application. Nothing happens when it cannot be
    // opened.
    void Save();
    // Empties the clipboard and hands every saved block back in saved order.
    void Restore();

    const std::vector<std::pair<std::uint32_t, ClipboardBlock>>& Entries() const {
        return entries_;
    }

private:
    Clipboard& clipboard_;
    std::vector<std::pair<std::uint32_t, ClipboardBlock>> entries_;
};

}  // namespace vokabix
