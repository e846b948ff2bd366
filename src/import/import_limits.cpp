/*
 * Words a size in whole megabytes when it divides evenly, 3145728 as "3 MB", and otherwise in
 * bytes.
 */
#include "import/import_limits.h"

namespace vokabix {

std::string LimitText(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0) {
        return std::to_string(bytes / kMegabyte) + " MB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace vokabix
