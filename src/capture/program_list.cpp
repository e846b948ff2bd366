#include "capture/program_list.h"

#include "text/case_map.h"

namespace vokabix {
namespace {

constexpr std::u16string_view kSeparators = u";\r\n";
constexpr std::u16string_view kSpaces = u" \t";

std::u16string_view Trimmed(std::u16string_view name) {
    const std::size_t first = name.find_first_not_of(kSpaces);
    if (first == std::u16string_view::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(kSpaces) - first + 1);
}

// Calls visit with each name that is not empty, trimmed.
template <typename Visit>
void ForEachName(std::u16string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(kSeparators), text.size());
        if (const std::u16string_view name = Trimmed(text.substr(0, end)); !name.empty()) {
            visit(name);
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

std::u16string Joined(std::u16string_view text, std::u16string_view between) {
    std::u16string joined;
    ForEachName(text, [&](std::u16string_view name) {
        if (!joined.empty()) {
            joined += between;
        }
        joined += name;
    });
    return joined;
}

}  // namespace

bool IsListedProgram(std::u16string_view list, std::u16string_view executable) {
    bool listed = false;
    ForEachName(list, [&](std::u16string_view name) {
        listed = listed || EqualIgnoringCase(name, executable);
    });
    return listed && !executable.empty();
}

std::u16string ProgramListLines(std::u16string_view list) {
    return Joined(list, u"\r\n");
}

std::u16string ProgramListFromLines(std::u16string_view lines) {
    return Joined(lines, std::u16string_view(&kProgramListSeparator, 1));
}

}  // namespace vokabix
