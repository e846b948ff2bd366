/*
 * Trims copied text and tells which windows are exempt from copying; a listed process or a listed
 * class is enough on its own.
 */
#include "capture/selection_text.h"

#include <algorithm>
#include <array>
#include <span>

#include "text/case_map.h"

namespace vokabix {

namespace {

constexpr std::array<std::u16string_view, 2> kProcessNames = {u"TotalCmd.exe", u"WinCmd32.exe"};
constexpr std::array<std::u16string_view, 2> kClassNames = {u"SysListView32", u"SysTreeView32"};

// An empty name equals no entry, so a process whose name could not be read is judged by its class
// alone.
bool IsListed(std::u16string_view name, std::span<const std::u16string_view> list) {
    return std::ranges::any_of(
        list, [name](std::u16string_view entry) { return EqualIgnoringCase(name, entry); });
}

}  // namespace

std::u16string_view TrimSelection(std::u16string_view text) {
    // Searching from the end first settles the text with nothing to keep; after that the search
    // from the front must succeed. " (word)," becomes "word", a view into the caller's text.
    const std::size_t last = text.find_last_not_of(TrimSet);
    if (last == std::u16string_view::npos) {
        return {};
    }
    text = text.substr(0, last + 1);
    return text.substr(text.find_first_not_of(TrimSet));
}

bool CopyExclusions::IsExcluded(std::u16string_view processName, std::u16string_view className) {
    return IsListed(processName, kProcessNames) || IsListed(className, kClassNames);
}

}  // namespace vokabix
