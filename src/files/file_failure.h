#pragma once

namespace vokabix {

// Why a file could not be written or put in place, as far as the user can act on it.
enum class FileFailure { None, AccessDenied, DiskFull, InUse, ReadOnly, Other };

}  // namespace vokabix
