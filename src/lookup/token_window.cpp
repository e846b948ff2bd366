/*
 * Cuts the text around a centre word into tokens and joins neighbouring ones into phrases.
 * Starting from the centre, each token is found from the edge of the one before it, outwards on
 * both sides, until the window is full or a character fits no class. Phrases are then built from a
 * range of token indexes, with a record of where their spaces lie.
 */
#include "lookup/token_window.h"

#include "lookup/word_chars.h"

namespace vokabix {
namespace {

enum class Direction { Forward, Backward };

// Needs no bounds check: outside the text At gives 0, which no predicate accepts, so the run stops
// there.
template <typename Predicate>
std::int32_t RunEnd(const Fragment& fragment, std::int32_t from, Predicate inRun) {
    while (inRun(fragment.At(from))) {
        ++from;
    }
    return from;
}

template <typename Predicate>
std::int32_t RunBegin(const Fragment& fragment, std::int32_t to, Predicate inRun) {
    while (inRun(fragment.At(to - 1))) {
        --to;
    }
    return to;
}

template <typename Predicate>
Token Run(const Fragment& fragment, TokenKind kind, Direction direction, std::int32_t edge,
          Predicate inRun) {
    if (direction == Direction::Forward) {
        return {kind, edge, RunEnd(fragment, edge, inRun)};
    }
    return {kind, RunBegin(fragment, edge, inRun), edge};
}

// The hyphen is tested first, so a hyphen touching the previous token stands alone.
Token NextToken(const Fragment& fragment, const Token& previous, Direction direction) {
    // Once a side has ended, all its further tokens are None too.
    if (previous.kind == TokenKind::None) {
        return {};
    }
    const bool forward = direction == Direction::Forward;
    const std::int32_t edge = forward ? previous.end : previous.begin;
    // Token ends are exclusive, so the next character lies at the edge going forward but one
    // before it going backward.
    const char16_t c = fragment.At(forward ? edge : edge - 1);
    if (c == u'-') {
        return forward ? Token{TokenKind::Hyphen, edge, edge + 1}
                       : Token{TokenKind::Hyphen, edge - 1, edge};
    }
    if (IsTokenSpace(c)) {
        return Run(fragment, TokenKind::Space, direction, edge, IsTokenSpace);
    }
    if (IsNeighbourWordChar(c)) {
        return Run(fragment, TokenKind::Word, direction, edge, IsNeighbourWordChar);
    }
    return {};
}

}  // namespace

// The window keeps a reference, so the fragment must outlive it.
TokenWindow::TokenWindow(const Fragment& fragment, Token centre) : fragment_(fragment) {
    tokens_[kReach] = centre;
    // Has to run outwards, since each token is cut at the edge of its inner neighbour.
    for (int k = 1; k <= kReach; ++k) {
        tokens_[kReach + k] = NextToken(fragment, at(k - 1), Direction::Forward);
        tokens_[kReach - k] = NextToken(fragment, at(-(k - 1)), Direction::Backward);
    }
}

WordCandidate TokenWindow::Phrase(int first, int last) const {
    WordCandidate phrase;
    for (int i = first; i <= last; ++i) {
        const Token& token = at(i);
        switch (token.kind) {
            case TokenKind::Word:
                phrase.text += fragment_.Slice(token.begin, token.end);
                break;
            case TokenKind::Hyphen:
                phrase.text += u'-';
                break;
            case TokenKind::Space:
                // A joint is the offset of a space in the phrase, noted before the space is added:
                // "turn it off" has joints 4 and 7.
                phrase.joints.push_back(static_cast<std::int32_t>(phrase.text.size()));
                phrase.text += u' ';
                break;
            case TokenKind::None:
                break;
        }
    }
    return phrase;
}

// Needs a phrase with at least two joints. With 4 and 7, "turn" and " off" are joined; the second
// space is the one kept, and it now lies at 4.
WordCandidate ReducedPhrase(const WordCandidate& phrase) {
    const std::int32_t first = phrase.joints[0];
    const std::int32_t second = phrase.joints[1];
    WordCandidate reduced;
    reduced.text = phrase.text.substr(0, first) + phrase.text.substr(second);
    reduced.joints.push_back(first);
    return reduced;
}

}  // namespace vokabix
