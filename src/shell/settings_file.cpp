#include "shell/settings_file.h"

#include "files/file_replacement.h"

namespace vokabix {
namespace {

// Far above the few dozen short lines of the settings; a larger file is not ours.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

}  // namespace

std::optional<std::string> SettingsFile::Read() {
    return files_.ReadSmallFile(path_, kMaxSettingsBytes);
}

bool SettingsFile::Replace(std::string_view text) {
    return ReplaceFileContents(files_, path_, text);
}

}  // namespace vokabix
