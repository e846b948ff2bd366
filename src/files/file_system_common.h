#pragma once

#include <filesystem>
#include <string_view>

namespace vokabix {

bool EndsWithIgnoringAsciiCase(std::u16string_view name, std::u16string_view suffix);
// Where ReplaceFileContents writes before the move: the same folder, so the move is a rename.
std::filesystem::path TemporarySibling(const std::filesystem::path& path);

}  // namespace vokabix
