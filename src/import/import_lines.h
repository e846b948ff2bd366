#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace vokabix {

// The translation lines of an entry side by side in one buffer, each ended by a TAB, as
// a .dic joins them: a line of two units takes three, where a string of its own would
// take 32 bytes, which for an article of millions of short lines was many times its
// source.
class ImportLines {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::u16string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::u16string_view*;
        using reference = std::u16string_view;

        const_iterator() = default;
        std::u16string_view operator*() const { return rest_.substr(0, rest_.find(u'\t')); }
        const_iterator& operator++() {
            rest_.remove_prefix(rest_.find(u'\t') + 1);
            return *this;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.rest_.size() == b.rest_.size();
        }

    private:
        friend class ImportLines;
        explicit const_iterator(std::u16string_view rest) : rest_(rest) {}

        std::u16string_view rest_;
    };

    ImportLines() = default;
    ImportLines(const ImportLines&) = default;
    ImportLines& operator=(const ImportLines&) = default;
    // What is moved from holds no lines.
    ImportLines(ImportLines&& other) noexcept
        : text_(std::exchange(other.text_, {})),
          count_(std::exchange(other.count_, 0)),
          oneLine_(std::exchange(other.oneLine_, true)) {}
    ImportLines& operator=(ImportLines&& other) noexcept {
        text_ = std::exchange(other.text_, {});
        count_ = std::exchange(other.count_, 0);
        oneLine_ = std::exchange(other.oneLine_, true);
        return *this;
    }
    ImportLines(std::initializer_list<std::u16string_view> lines);
    template <typename Range>
    explicit ImportLines(const Range& lines) {
        for (const auto& line : lines) {
            push_back(line);
        }
    }

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const_iterator begin() const { return const_iterator(text_); }
    const_iterator end() const {
        return const_iterator(std::u16string_view(text_).substr(text_.size()));
    }
    std::u16string_view front() const { return *begin(); }
    // Every line followed by a TAB.
    std::u16string_view Joined() const { return text_; }
    // True when no line is empty or holds white space but single spaces inside, as the
    // collector makes them: then Joined() less its last TAB is the translation as is.
    bool AllOneLine() const { return oneLine_; }

    // A TAB in the line, which would end it there, becomes a space (white space that
    // the builder collapses alike).
    void push_back(std::u16string_view line);
    // Keeps the buffer's room.
    void clear();
    // Hands over the buffer, Joined() as it was, and leaves no lines.
    std::u16string TakeJoined();

    friend bool operator==(const ImportLines& a, const ImportLines& b) {
        return a.count_ == b.count_ && a.text_ == b.text_;
    }
    friend void PrintTo(const ImportLines& lines, std::ostream* out);

private:
    friend class LineCollector;

    std::u16string text_;
    std::size_t count_ = 0;
    bool oneLine_ = true;
};

}  // namespace vokabix
