#pragma once

#include <string>
#include <string_view>

namespace vokabix {

// " (why)" to follow a failure's message, for a reason the system gave; nothing for none.
inline std::string WithReason(std::string_view reason) {
    return reason.empty() ? std::string() : " (" + std::string(reason) + ")";
}

}  // namespace vokabix
