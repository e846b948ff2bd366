#pragma once

#include <filesystem>

namespace vokabix {

// The program's folder in the user's roaming application data; empty when the system
// does not name that folder.
std::filesystem::path UserDataFolder();

}  // namespace vokabix
