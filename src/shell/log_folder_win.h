#pragma once

#include <filesystem>

namespace vokabix {

// The folder of the diagnostic log, made if missing: %LOCALAPPDATA%\Vokabix, the user's own
// and not roaming. Empty when the system names none or it cannot be made.
std::filesystem::path DiagnosticLogFolder();

}  // namespace vokabix
