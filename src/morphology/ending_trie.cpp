/*
 * Keeps endings as a tree keyed from the last letter backwards, so matching reads the word from
 * its end while walking down from the root. Adding a rule creates the missing nodes and hangs its
 * replacements on the last one; adding the same ending again appends to them. A match may stop on
 * a node that is only part of a longer ending and holds no replacements.
 */
#include "morphology/ending_trie.h"

namespace vokabix {
namespace {

EndingNode& ChildOrNew(EndingNode& node, char16_t letter) {
    for (const auto& child : node.children) {
        if (child->letter == letter) {
            return *child;
        }
    }
    auto child = std::make_unique<EndingNode>();
    child->letter = letter;
    child->parent = &node;
    return *node.children.emplace_back(std::move(child));
}

}  // namespace

const EndingNode* EndingNode::Child(char16_t childLetter) const {
    for (const auto& child : children) {
        if (child->letter == childLetter) {
            return child.get();
        }
    }
    return nullptr;
}

void EndingTrie::addRule(std::u16string_view ending, std::u16string_view replacements) {
    EndingNode* node = &root_;
    for (auto letter = ending.rbegin(); letter != ending.rend(); ++letter) {
        node = &ChildOrNew(*node, *letter);
    }
    while (!replacements.empty()) {
        const std::size_t comma = replacements.find(u',');
        const std::u16string_view part = replacements.substr(0, comma);
        // An empty part, as after a trailing comma, adds nothing; only "#" yields the empty
        // replacement.
        if (part == u"#") {
            node->replacements.emplace_back();
        } else if (!part.empty()) {
            node->replacements.emplace_back(part);
        }
        replacements.remove_prefix(comma == std::u16string_view::npos ? replacements.size()
                                                                      : comma + 1);
    }
}

EndingMatch EndingTrie::LongestEnding(std::u16string_view word) const {
    EndingMatch match{&root_, 0};
    // The bound keeps the first letter out: in a three-letter word the length stops at 2.
    while (match.length + 1 < word.size()) {
        const EndingNode* child = match.node->Child(word[word.size() - 1 - match.length]);
        if (child == nullptr) {
            break;
        }
        match = {child, match.length + 1};
    }
    return match;
}

}  // namespace vokabix
