#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace vokabix {

// How much text an import may inflate a source to, and how large a dictionary it may
// make. The largest real dictionaries hold a few hundred megabytes; a source beyond this
// is hostile or broken, and taking it in would exhaust memory before the write.
inline constexpr std::uint64_t kDefaultTextLimit = std::uint64_t{2} << 30;

// How much memory the entries of an import may take once read: their lines, the tables that
// find their headwords and the index that puts them in order for the file. A flood of tiny
// entries takes several times its text, so the text limit alone would let one source take
// many gigabytes.
inline constexpr std::uint64_t kDefaultMemoryLimit = std::uint64_t{3} << 30;

// How much memory the lines of one article may take as a reader collects them. A real
// article takes kilobytes; lines are held as strings of their own, which for short lines
// is several times their text, so that an article of millions of them would take many
// times the memory of its source.
inline constexpr std::uint64_t kArticleMemoryLimit = std::uint64_t{256} << 20;

// Thrown by a reader's collector past kArticleMemoryLimit and caught where the source is
// read, which fails the import with a message.
struct ArticleTooLarge final : std::exception {
    const char* what() const noexcept override { return "an article too large to take"; }
};

// "2048 MB", "64 KB": the limit as the user reads it in an error.
std::string LimitText(std::uint64_t bytes);

}  // namespace vokabix
