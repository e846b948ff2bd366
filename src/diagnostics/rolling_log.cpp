#include "diagnostics/rolling_log.h"

namespace vokabix {

void RollingLog::Append(std::string_view line) {
    if (!size_) {
        size_ = storage_.Size();
    }
    if (*size_ > 0 && *size_ + line.size() > limit_ && storage_.RollOver()) {
        size_ = 0;
    }
    if (storage_.Append(line)) {
        *size_ += line.size();
    } else {
        // Whatever happened, read it again before the next line.
        size_.reset();
    }
}

}  // namespace vokabix
