#pragma once

#include <windows.h>

#include <richole.h>
#include <tom.h>
#include <wrl/client.h>

#include <memory>

#include "hooklib/text_document.h"

namespace vokabix::hook {

// The rich edit control's own text document (EM_GETOLEINTERFACE, then ITextDocument);
// null when the control exposes none.
Microsoft::WRL::ComPtr<ITextDocument> OpenTextDocument(HWND richEdit) noexcept;

// The text object model behind our TextDocument interface. Every failing call (Wine
// answers E_NOTIMPL to the point and word operations) comes back as a failure.
class TomTextDocument final : public TextDocument {
public:
    explicit TomTextDocument(Microsoft::WRL::ComPtr<ITextDocument> document)
        : document_(std::move(document)) {}

    std::unique_ptr<TextRange> RangeFromPoint(ScreenPoint point) override;

private:
    Microsoft::WRL::ComPtr<ITextDocument> document_;
};

}  // namespace vokabix::hook
