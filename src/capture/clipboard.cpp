/*
 * Keeps copies of the clipboard's blocks from Save to Restore. The snapshot owns each block until
 * HandOver succeeds, and its destructor frees those still listed.
 */
#include "capture/clipboard.h"

namespace vokabix {

ClipboardSnapshot::~ClipboardSnapshot() {
    for (const auto& [format, block] : entries_) {
        clipboard_.Free(block);
    }
}

void ClipboardSnapshot::Save() {
    if (!clipboard_.Open()) {
        return;
    }
    for (std::uint32_t format = clipboard_.NextFormat(0); format != 0;
         format = clipboard_.NextFormat(format)) {
        if (format == kClipboardDibV5) {
            continue;
        }
        if (const ClipboardBlock copy = clipboard_.CopyBlock(format); copy != 0) {
            entries_.emplace_back(format, copy);
        }
    }
    clipboard_.Empty();
    clipboard_.Close();
}

void ClipboardSnapshot::Restore() {
    if (!clipboard_.Open()) {
        return;
    }
    clipboard_.Empty();
    for (const auto& [format, block] : entries_) {
        if (!clipboard_.HandOver(format, block)) {
            clipboard_.Free(block);
        }
    }
    // Blocks accepted now belong to the clipboard and refused ones are already freed, so the list
    // must be empty before the destructor runs.
    entries_.clear();
    clipboard_.Close();
}

}  // namespace vokabix
