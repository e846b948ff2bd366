/*
 * Answers the hook logic's questions about the system from plain public fields and records what it
 * is told to do. A test sets the fields, runs a decision and compares the record vectors, which
 * keep the order of the calls. Nothing here changes by itself: the tick stands still and the
 * cursor stays until a test moves them. The records grow by push_back, so a test that counts
 * allocations must reserve room first.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "hooklib/hook_logic.h"

namespace vokabix::hook {

struct Posted {
    std::uint64_t window = 0;
    std::uint32_t message = 0;
    std::uint64_t wParam = 0;
    std::int64_t lParam = 0;

    friend bool operator==(const Posted&, const Posted&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Posted& p) {
        // Hex is meant for the message number alone; without the return to dec the stream would go
        // on to print wParam in hex.
        return out << "{window " << p.window << ", message 0x" << std::hex << p.message << std::dec
                   << ", wParam " << p.wParam << ", lParam " << p.lParam << "}";
    }
};

struct TextRequest {
    std::uint64_t window = 0;
    ScreenPoint point;

    friend bool operator==(const TextRequest&, const TextRequest&) = default;
};

struct EditRequest {
    std::uint64_t window = 0;
    std::uint32_t serial = 0;
    ScreenPoint client;

    friend bool operator==(const EditRequest&, const EditRequest&) = default;
};

class FakeHookPlatform final : public HookPlatform {
public:
    // nullopt makes ReadCursor fail and leave the caller's point as it was.
    std::optional<ScreenPoint> cursor = ScreenPoint{0, 0};
    std::map<std::uint64_t, std::string> classNames;
    std::vector<std::uint64_t> windowsWithChildren;
    std::uint32_t tick = 1000;
    // A test may change this between two registrations to see which number is kept.
    std::uint32_t registeredNumber = 0xC123;
    std::uint32_t registeredEditNumber = 0xC124;
    std::uint64_t ownStamp = ProcessStamp(0x0B0C, 0x5EED);

    std::vector<Posted> posted;
    std::vector<std::uint64_t> destroyed;
    std::vector<TextRequest> textRequests;
    std::vector<EditRequest> editRequests;
    // One capacity for each ClassName call, so an empty vector means that no class name was asked
    // for.
    std::vector<std::size_t> classBufferSizes;
    int registrations = 0;
    int editRegistrations = 0;

    void Post(std::uint64_t window, std::uint32_t message, std::uint64_t wParam,
              std::int64_t lParam) noexcept override {
        posted.push_back({window, message, wParam, lParam});
    }
    bool ReadCursor(ScreenPoint& point) noexcept override {
        if (!cursor) {
            return false;
        }
        point = *cursor;
        return true;
    }
    std::size_t ClassName(std::uint64_t window, char* buffer,
                          std::size_t capacity) noexcept override {
        classBufferSizes.push_back(capacity);
        const auto found = classNames.find(window);
        const std::string name = found == classNames.end() ? std::string() : found->second;
        // Cut to leave room for the NUL: a capacity of 10 keeps 9 characters. The capacity must be
        // at least 1, or the subtraction wraps round. An unknown window gives the empty name and
        // length 0.
        const std::size_t length = std::min(name.size(), capacity - 1);
        std::memcpy(buffer, name.data(), length);
        buffer[length] = '\0';
        return length;
    }
    bool HasChildWindow(std::uint64_t window) noexcept override {
        return std::find(windowsWithChildren.begin(), windowsWithChildren.end(), window) !=
               windowsWithChildren.end();
    }
    std::uint32_t TickCount() noexcept override { return tick; }
    void Destroy(std::uint64_t window) noexcept override { destroyed.push_back(window); }
    std::uint32_t RegisterTextRequest() noexcept override {
        ++registrations;
        return registeredNumber;
    }
    void AnswerTextRequest(std::uint64_t window, ScreenPoint point) noexcept override {
        textRequests.push_back({window, point});
    }
    std::uint32_t RegisterEditRequest() noexcept override {
        ++editRegistrations;
        return registeredEditNumber;
    }
    void AnswerEditRequest(std::uint64_t window, std::uint32_t serial,
                           ScreenPoint client) noexcept override {
        editRequests.push_back({window, serial, client});
    }
    std::uint64_t OwnProcessStamp() noexcept override { return ownStamp; }
};

}  // namespace vokabix::hook
