#pragma once

#include "capture/clipboard.h"

namespace vokabix {

// The system clipboard, opened without an owner window; blocks are HGLOBALs.
class ClipboardWin final : public Clipboard {
public:
    bool Open() override;
    void Close() override;
    void Empty() override;
    std::uint32_t NextFormat(std::uint32_t after) override;
    ClipboardBlock CopyBlock(std::uint32_t format) override;
    bool HandOver(std::uint32_t format, ClipboardBlock block) override;
    void Free(ClipboardBlock block) override;
    std::uint32_t FirstTextFormat() override;
    std::u16string UnicodeText() override;
    std::string AnsiText() override;
    void PutLocale(std::uint32_t locale) override;
};

}  // namespace vokabix
