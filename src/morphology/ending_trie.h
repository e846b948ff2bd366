#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// A node stands for the ending spelled by the letters from it up to the root, so
// the root's children hold endings' last letters.
struct EndingNode {
    char16_t letter = 0;
    const EndingNode* parent = nullptr;
    std::vector<std::unique_ptr<EndingNode>> children;
    std::vector<std::u16string> replacements;  // empty string: no ending

    const EndingNode* Child(char16_t childLetter) const;
};

struct EndingMatch {
    const EndingNode* node;
    std::size_t length;  // the depth of node
};

class EndingTrie {
public:
    EndingTrie() = default;
    // Children point at their parents, the root included, so the trie stays put.
    EndingTrie(const EndingTrie&) = delete;
    EndingTrie& operator=(const EndingTrie&) = delete;

    // replacements: endings separated by commas, "#" for no ending.
    void addRule(std::u16string_view ending, std::u16string_view replacements);

    // The longest ending of the word that the trie spells, never taking the word's
    // first letter, so that a stem of at least one letter remains.
    EndingMatch LongestEnding(std::u16string_view word) const;

    const EndingNode& root() const { return root_; }

private:
    EndingNode root_;
};

}  // namespace vokabix
