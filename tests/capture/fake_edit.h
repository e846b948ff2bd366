#pragma once

#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "capture/edit_reader.h"

namespace vokabix {

enum class LineRead { Whole, HalfTheFirstUnit, HalfReportingAll, Nothing };

inline void PrintTo(LineRead read, std::ostream* out) {
    constexpr const char* kNames[] = {"Whole", "HalfTheFirstUnit", "HalfReportingAll", "Nothing"};
    *out << kNames[static_cast<int>(read)];
}

// A multi-line edit control: lines joined by CR LF, 8 x 16 pixels a character, its
// client area at (50, 60) on the screen.
class FakeEdit final : public EditControl {
public:
    static constexpr hook::ScreenPoint kOrigin{50, 60};

    explicit FakeEdit(std::vector<std::u16string> lines, LineRead lineRead = LineRead::Whole)
        : lines_(std::move(lines)), lineRead_(lineRead) {
        std::int32_t start = 0;
        for (const std::u16string& line : lines_) {
            starts_.push_back(start);
            text_ += line + u"\r\n";
            start += static_cast<std::int32_t>(line.size()) + 2;
        }
    }

    std::optional<std::uint32_t> forcedCharFromPos;
    bool password = false;
    int textReads = 0;
    int lineReads = 0;
    int messages = 0;  // sent to the other process

    static hook::ScreenPoint On(std::int32_t line, std::int32_t column) {
        return {kOrigin.x + column * 8 + 3, kOrigin.y + line * 16 + 3};
    }

    std::optional<hook::ScreenPoint> ScreenToClient(hook::ScreenPoint screen) override {
        return hook::ScreenPoint{screen.x - kOrigin.x, screen.y - kOrigin.y};
    }
    bool IsPassword() noexcept override { return password; }
    std::uint32_t CharFromPos(hook::ScreenPoint client) noexcept override {
        ++messages;
        if (forcedCharFromPos) {
            return *forcedCharFromPos;
        }
        const auto line = std::min<std::int32_t>(client.y / 16, lines_.size() - 1);
        const std::int32_t column = std::min<std::int32_t>(client.x / 8, lines_[line].size());
        const auto index = static_cast<std::uint32_t>(starts_[line] + column);
        return (index & 0xFFFF) | (static_cast<std::uint32_t>(line & 0xFFFF) << 16);
    }
    std::int32_t LineIndex(std::int32_t line) noexcept override {
        ++messages;
        return line < static_cast<std::int32_t>(starts_.size()) ? starts_[line] : -1;
    }
    std::int32_t LineLength(std::int32_t index) noexcept override {
        ++messages;
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
        return static_cast<std::int32_t>(lines_[after - starts_.begin() - 1].size());
    }
    std::int32_t GetLine(std::int32_t line, std::span<char16_t> buffer) override {
        ++messages;
        ++lineReads;
        const std::u16string& text = lines_[line];
        std::size_t count = 0;
        switch (lineRead_) {
            case LineRead::Whole:
                count = std::min<std::size_t>(text.size(), buffer[0]);
                break;
            case LineRead::HalfTheFirstUnit:
                count = std::min<std::size_t>(text.size(), buffer[0] / 2);
                break;
            case LineRead::HalfReportingAll:
                std::copy_n(text.begin(), std::min<std::size_t>(text.size(), buffer[0] / 2),
                            buffer.begin());
                return static_cast<std::int32_t>(text.size());
            case LineRead::Nothing:
                break;
        }
        std::copy_n(text.begin(), count, buffer.begin());
        return static_cast<std::int32_t>(count);
    }
    std::int32_t GetText(std::span<char16_t> buffer) override {
        ++messages;
        ++textReads;
        const std::size_t count = std::min(text_.size(), buffer.size() - 1);
        std::copy_n(text_.begin(), count, buffer.begin());
        buffer[count] = u'\0';
        return static_cast<std::int32_t>(count);
    }
    std::optional<hook::ScreenPoint> PosFromChar(std::int32_t index) noexcept override {
        ++messages;
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), index);
        if (index < 0 || after == starts_.begin()) {
            return std::nullopt;
        }
        const auto line = static_cast<std::int32_t>(after - starts_.begin() - 1);
        return hook::ScreenPoint{(index - starts_[line]) * 8, line * 16};
    }
    hook::ScreenPoint ClientSize() noexcept override { return clientSize; }
    std::optional<hook::ScreenPoint> ClientToScreen(hook::ScreenPoint client) override {
        return hook::ScreenPoint{client.x + kOrigin.x, client.y + kOrigin.y};
    }

    hook::ScreenPoint clientSize{400, 300};

private:
    std::vector<std::u16string> lines_;
    std::vector<std::int32_t> starts_;
    std::u16string text_;
    LineRead lineRead_;
};

// Lines of 100 units, numbered at their ends: 1400 of them pass index 131071.
inline std::vector<std::u16string> ManyLines(int count) {
    std::vector<std::u16string> lines;
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        lines.push_back(u"line " + std::u16string(95 - number.size(), u'x') +
                        std::u16string(number.begin(), number.end()));
    }
    return lines;
}

}  // namespace vokabix
