/*
 * Holds the mapping from window class names to SourceKind in one table, where near misses stand
 * beside the names that match. Letter case matters for some names: "Edit" is a source and "edit"
 * is not.
 */
#include "capture/source_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace vokabix {
namespace {

TEST(SourceKindOfClass, NamesTheReadersByClass) {
    // For the rich edit classes the case may differ between RichEdit and RICHEDIT, and the digits
    // and the last letter may vary, but a missing ending or an extra character gives NoSource. A
    // WindowsForms10 name counts when its second part is such a class and more parts follow, so
    // the bare "WindowsForms10.RICHEDIT50W" does not.
    const std::pair<std::u16string, SourceKind> cases[] = {
        {u"Edit", SourceKind::EditSource},
        {u"edit", SourceKind::NoSource},
        {u"Internet Explorer_Server", SourceKind::BrowserSource},
        {u"internet explorer_server", SourceKind::NoSource},
        {u"RichEdit20W", SourceKind::RichEditSource},
        {u"RICHEDIT50W", SourceKind::RichEditSource},
        {u"RichEdit20A", SourceKind::RichEditSource},
        {u"RichEdit", SourceKind::NoSource},
        {u"RichEdit20WX", SourceKind::NoSource},
        {u"RichEdiX20W", SourceKind::NoSource},
        {u"RICHEDIT60W", SourceKind::RichEditSource},
        {u"RichEditD2DPT", SourceKind::RichEditSource},
        {u"RichEditD2D", SourceKind::RichEditSource},
        {u"richeditd2dpt", SourceKind::NoSource},
        {u"RichEditD2DPTX", SourceKind::NoSource},
        {u"TRichEdit", SourceKind::RichEditSource},
        {u"WindowsForms10.RICHEDIT50W.app.0.2bf8098_r6_ad1", SourceKind::RichEditSource},
        {u"WindowsForms10.RichEdit20W.app.0.378734a", SourceKind::RichEditSource},
        {u"WindowsForms10.RICHEDIT50W", SourceKind::NoSource},
        {u"WindowsForms10.EDIT.app.0.2bf8098_r6_ad1", SourceKind::NoSource},
        {u"WindowsForms10.RichEdit20WX.app.0", SourceKind::NoSource},
        {u"SysListView32", SourceKind::NoSource},
        {u"SysTreeView32", SourceKind::NoSource},
        {u"", SourceKind::NoSource},
    };
    for (const auto& [className, kind] : cases) {
        EXPECT_EQ(SourceKindOfClass(className), kind)
            << std::string(className.begin(), className.end());
    }
}

}  // namespace
}  // namespace vokabix
