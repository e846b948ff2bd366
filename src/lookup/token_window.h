#pragma once

#include <array>

#include "lookup/fragment.h"
#include "lookup/token.h"
#include "words/word_candidate.h"

namespace vokabix {

// The centre word and up to four tokens on each side, indexed -4..4.
class TokenWindow {
public:
    static constexpr int kReach = 4;

    TokenWindow(const Fragment& fragment, Token centre);

    const Token& at(int index) const { return tokens_[index + kReach]; }
    bool Is(int index, TokenKind kind) const { return at(index).kind == kind; }

    // The contributions of tokens first..last, each space run as one joint.
    WordCandidate Phrase(int first, int last) const;

private:
    const Fragment& fragment_;
    std::array<Token, 2 * kReach + 1> tokens_;
};

// Drops the middle word of a three-word phrase with its space: "turn it off" -> "turn off".
WordCandidate ReducedPhrase(const WordCandidate& phrase);

}  // namespace vokabix
