#include "shell/log_file_storage.h"

namespace vokabix {

std::uint64_t LogFileStorage::Size() {
    if (path_.empty()) {
        return 0;
    }
    const auto mapped = fileSystem_.MapReadOnly(path_);
    return mapped ? mapped->Bytes().size() : 0;
}

bool LogFileStorage::Append(std::string_view text) {
    return !path_.empty() && fileSystem_.AppendToFile(path_, text);
}

bool LogFileStorage::RollOver() {
    return !path_.empty() && fileSystem_.Rename(path_, previous_);
}

}  // namespace vokabix
