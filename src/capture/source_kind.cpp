/*
 * Sorts a window by its class name, trying the two exact names before the rich edit pattern.
 */
#include "capture/source_kind.h"

#include "text/case_map.h"

namespace vokabix {

namespace {

constexpr std::u16string_view kRichEditPrefix = u"richedit";
constexpr std::size_t kRichEditClassLength = 11;

bool IsRichEditClass(std::u16string_view className) {
    // Besides being part of the rule, the length keeps className[i] in range below. "RichEdit20W"
    // has 11 units and passes; its last three are not looked at.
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
