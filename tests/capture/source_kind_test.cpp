/*
 * Checks by table that SourceKindOfClass picks a reader from the window class name alone and
 * answers NoSource for names it does not know.
 */
#include "capture/source_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace vokabix {
namespace {

TEST(SourceKindOfClass, NamesTheReadersByClass) {
    // "Edit" must match in exact case, while the rich edit names also pass in capitals. The near
    // misses have one wrong letter, one letter too many, or no version after "RichEdit".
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
