/*
 * Works out which word a caret or selection marks in a captured text and lists the phrases that
 * word may belong to. The request's offsets are checked first, then the centre word is settled,
 * and a token window around it shows which neighbours are joined by spaces or by hyphens. Each
 * candidate is put at the front of the list, so the order of the calls, read backwards, is the
 * order of the result.
 */
#include "lookup/word_extraction.h"

#include <optional>

#include "lookup/fragment.h"
#include "lookup/token_window.h"
#include "lookup/word_chars.h"

namespace vokabix {
namespace {

bool IsWhiteSpaceOnly(const Fragment& fragment, std::int32_t begin, std::int32_t end) {
    for (std::int32_t i = begin; i < end; ++i) {
        if (!IsRangeSpace(fragment.At(i))) {
            return false;
        }
    }
    return true;
}

// The range of the centre word, or none when the request marks no word.
std::optional<Token> FindCentreWord(const Fragment& fragment, std::int32_t start,
                                    std::int32_t end) {
    const bool bare = start == end;
    // A caret at the end of the text or of a line marks nothing, even right after a word.
    if (bare && (end == fragment.length() || fragment.At(end) == u'\r')) {
        return std::nullopt;
    }
    if (end < start) {
        return std::nullopt;
    }
    if (!bare && IsWhiteSpaceOnly(fragment, start, end)) {
        return std::nullopt;
    }
    // Drops spaces at the end of a selection. For a caret the first step already puts end before
    // start, so a caret just after a space marks no word, even with one following.
    while (fragment.At(end - 1) == u' ') {
        if (--end < start) {
            return std::nullopt;
        }
    }
    std::int32_t begin = start;
    // One word character just outside either edge is enough to grow both: "happ" selected in
    // "unhappy" becomes the whole word. A selection with none outside stays as it is, so it may
    // hold several words.
    if (IsCentreWordChar(fragment.At(end)) || IsCentreWordChar(fragment.At(begin - 1))) {
        while (IsCentreWordChar(fragment.At(end))) {
            ++end;
        }
        while (IsCentreWordChar(fragment.At(begin - 1))) {
            --begin;
        }
    } else if (bare) {
        return std::nullopt;
    }
    return Token{TokenKind::Word, begin, end};
}

}  // namespace

void extractCandidates(const CaptureRequest& request, CandidateList& candidates) {
    const Fragment fragment(request.text);
    // Callers promise offsets inside the text; a request that breaks it marks no word.
    const auto inText = [&](std::int32_t offset) {
        return offset >= 0 && offset <= fragment.length();
    };
    // The length ends at the first NUL, so offsets beyond that are refused too.
    if (!inText(request.start) || !inText(request.end)) {
        return;
    }
    const std::optional<Token> centre = FindCentreWord(fragment, request.start, request.end);
    if (!centre) {
        return;
    }
    // With "off" as the centre of "turn it off", the list ends up as "turn it off", "turn off",
    // "it off", "off".
    const auto produce = [&](WordCandidate candidate) {
        candidates.push_front(std::move(candidate));
    };
    produce({std::u16string(fragment.Slice(centre->begin, centre->end)), {}});

    const TokenWindow window(fragment, *centre);
    // A space alone is not enough: a word must follow it, or the phrase would end in a blank.
    const bool spaceBefore = window.Is(-1, TokenKind::Space) && window.Is(-2, TokenKind::Word);
    const bool spaceAfter = window.Is(1, TokenKind::Space) && window.Is(2, TokenKind::Word);
    const bool hyphenBefore = window.Is(-1, TokenKind::Hyphen) && window.Is(-2, TokenKind::Word);
    const bool hyphenAfter = window.Is(1, TokenKind::Hyphen) && window.Is(2, TokenKind::Word);
    const bool twoBefore =
        spaceBefore && window.Is(-3, TokenKind::Space) && window.Is(-4, TokenKind::Word);
    const bool twoAfter =
        spaceAfter && window.Is(3, TokenKind::Space) && window.Is(4, TokenKind::Word);

    if (spaceBefore) {
        produce(window.Phrase(-2, 0));
    }
    if (spaceAfter) {
        produce(window.Phrase(0, 2));
    }
    if (twoBefore) {
        WordCandidate phrase = window.Phrase(-4, 0);
        // The reduced phrase is made first because the next line moves the full one away.
        produce(ReducedPhrase(phrase));
        produce(std::move(phrase));
    }
    if (twoAfter) {
        WordCandidate phrase = window.Phrase(0, 4);
        produce(ReducedPhrase(phrase));
        produce(std::move(phrase));
    }
    if (spaceBefore && spaceAfter) {
        produce(window.Phrase(-2, 2));
    }
    if (hyphenBefore) {
        produce(window.Phrase(-2, 0));
    }
    if (hyphenAfter) {
        produce(window.Phrase(0, 2));
    }
    // With "in" as the centre of "mother-in-law" this gives the whole compound, placed ahead of
    // "in-law" and "mother-in".
    if (hyphenBefore && hyphenAfter) {
        produce(window.Phrase(-2, 2));
    }
}

}  // namespace vokabix
