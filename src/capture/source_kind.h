#pragma once

#include <string_view>

namespace vokabix {

// The kind of window a capture came from.
enum class SourceKind {
    NoSource = 0,
    EditSource = 1,
    BrowserSource = 2,
    RichEditSource = 3,
};

// "Edit", "Internet Explorer_Server", or a rich edit: eleven characters beginning with
// "richedit" in any case (rich edit 2.0 and later, ANSI or Unicode), msftedit's Direct2D
// classes, and the superclasses of Windows Forms and the VCL.
SourceKind SourceKindOfClass(std::u16string_view className);

}  // namespace vokabix
