#include "capture/source_kind.h"

#include <array>

#include "text/case_map.h"

namespace vokabix {

namespace {

constexpr std::u16string_view kRichEditPrefix = u"richedit";
constexpr std::size_t kRichEditClassLength = 11;

// Rich edit classes of other lengths, all answering EM_GETOLEINTERFACE: the Direct2D
// classes of msftedit (Windows 11 Notepad's is the "PT" one) and the VCL's superclass.
// A list rather than a probe: the only probe would be a WM_USER-range message, which
// every other class is free to read as something of its own.
constexpr std::array<std::u16string_view, 3> kOtherRichEditClasses = {
    u"RichEditD2D",
    u"RichEditD2DPT",
    u"TRichEdit",
};

// Windows Forms registers "WindowsForms10.<base class>.app.<instance>" for the classes
// it superclasses, RichTextBox's among them.
constexpr std::u16string_view kWindowsFormsPrefix = u"WindowsForms10.";

bool IsRichEditName(std::u16string_view className) {
    if (className.size() != kRichEditClassLength) {
        return false;
    }
    for (std::size_t i = 0; i < kRichEditPrefix.size(); ++i) {
        if (LowerUnit(className[i]) != kRichEditPrefix[i]) {
            return false;
        }
    }
    return true;
}

bool IsWindowsFormsRichEdit(std::u16string_view className) {
    if (!className.starts_with(kWindowsFormsPrefix)) {
        return false;
    }
    const std::u16string_view base = className.substr(kWindowsFormsPrefix.size());
    return base.size() > kRichEditClassLength && base[kRichEditClassLength] == u'.' &&
           IsRichEditName(base.substr(0, kRichEditClassLength));
}

bool IsRichEditClass(std::u16string_view className) {
    for (const std::u16string_view other : kOtherRichEditClasses) {
        if (className == other) {
            return true;
        }
    }
    return IsRichEditName(className) || IsWindowsFormsRichEdit(className);
}

}  // namespace

SourceKind SourceKindOfClass(std::u16string_view className) {
    // Compared with case, unlike the rich edit prefix: "edit" gives NoSource.
    if (className == u"Edit") {
        return SourceKind::EditSource;
    }
    if (className == u"Internet Explorer_Server") {
        return SourceKind::BrowserSource;
    }
    if (IsRichEditClass(className)) {
        return SourceKind::RichEditSource;
    }
    return SourceKind::NoSource;
}

}  // namespace vokabix
