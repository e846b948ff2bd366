#include "files/file_system_common.h"

namespace vokabix {

bool EndsWithIgnoringAsciiCase(std::u16string_view name, std::u16string_view suffix) {
    if (name.size() < suffix.size()) {
        return false;
    }
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    const std::u16string_view tail = name.substr(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (lower(tail[i]) != lower(suffix[i])) {
            return false;
        }
    }
    return true;
}

std::filesystem::path TemporarySibling(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".new";
    return temporary;
}

}  // namespace vokabix
