#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vokabix {

// The file a log goes to, and the one it rolls over into.
class LogStorage {
public:
    virtual ~LogStorage() = default;
    virtual std::uint64_t Size() = 0;
    virtual bool Append(std::string_view text) = 0;
    // The log becomes the previous one, replacing that; the log starts empty.
    virtual bool RollOver() = 0;
};

// Keeps the log under its limit: a line that would pass it rolls the log over first, so
// the log and the previous one together hold at most twice the limit.
class RollingLog {
public:
    RollingLog(LogStorage& storage, std::uint64_t limit) : storage_(storage), limit_(limit) {}

    void Append(std::string_view line);

private:
    LogStorage& storage_;
    std::uint64_t limit_;
    std::optional<std::uint64_t> size_;
};

}  // namespace vokabix
