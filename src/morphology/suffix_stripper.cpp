/*
 * Reduces one word inside a longer text, moving its end along with each deletion. The steps run in
 * the order trailing space, suffix, final e, stem repair, and the later ones depend on two flags
 * set when the suffix is stripped. Thus "stopped" becomes "stoppe", "stopp" and "stop", and
 * "tries" becomes "trie", "tri" and "try".
 */
#include "morphology/suffix_stripper.h"

#include <string_view>

namespace vokabix {
namespace {

bool IsVowel(char16_t c) {
    return std::u16string_view(u"aoeuiy").find(c) != std::u16string_view::npos;
}

}  // namespace

char16_t SuffixStripper::Letter(std::ptrdiff_t fromEnd) const {
    const std::ptrdiff_t position = last_ - fromEnd;
    return position >= first_ && position <= last_ ? text_[position] : u'\0';
}

void SuffixStripper::DeleteLast(std::ptrdiff_t count) {
    text_.erase(last_ + 1 - count, count);
    last_ -= count;
}

void SuffixStripper::DropTrailingSpace() {
    if (Letter(0) == u' ') {
        DeleteLast(1);
    }
}

void SuffixStripper::StripSuffix() {
    const char16_t last = Letter(0);
    if (last == u's' || last == u'd') {
        // A plain -s never marks the stem as doubled, so "passes" ends at "pass".
        mayBeDoubled_ = last == u'd' && Letter(1) == u'e';
        DeleteLast(1);
        suffixRemoved_ = true;
    } else if (last == u'r') {
        DeleteLast(1);
        suffixRemoved_ = mayBeDoubled_ = true;
    } else if (last == u't' && Letter(1) == u's') {
        DeleteLast(2);
        suffixRemoved_ = mayBeDoubled_ = true;
    } else if (WordLength() >= 6 && last == u'g' && Letter(1) == u'n' && Letter(2) == u'i') {
        // Putting e in place of -ing gives "making" its "make" at once; for "running" the later
        // steps drop the e and the second n.
        DeleteLast(2);
        text_[last_] = u'e';
        suffixRemoved_ = mayBeDoubled_ = true;
    }
}

void SuffixStripper::DropFinalE() {
    if (suffixRemoved_ && Letter(0) == u'e') {
        DeleteLast(1);
    }
}

void SuffixStripper::RepairStem() {
    const char16_t last = Letter(0);
    if (suffixRemoved_ && last == u'i') {
        text_[last_] = u'y';
    } else if (mayBeDoubled_ && last != u'\0' && !IsVowel(last) && last == Letter(1)) {
        DeleteLast(1);
    }
}

}  // namespace vokabix
