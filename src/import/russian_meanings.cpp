#include "import/russian_meanings.h"

#include <algorithm>
#include <array>

#include "import/line_collector.h"
#include "text/char_class.h"

namespace vokabix {
namespace {

constexpr std::size_t kMaxMeaningWords = 3;
// "бухгалт." and the like; a meaning rarely ends with a dot.
constexpr std::size_t kMaxLabelLength = 10;
// Mueller's grammar labels written without their dot after another label: "pron. pers".
constexpr std::array<std::u16string_view, 14> kGrammarWords{
    u"pers",  u"pl",    u"sing", u"obj",      u"poss",   u"refl", u"emph",
    u"indef", u"inter", u"rel",  u"demonstr", u"recipr", u"attr", u"predic"};
// Where a source wraps its lines: a line after a shorter one is no continuation of it.
constexpr std::size_t kWrapWidth = 50;

bool IsCyrillic(char16_t unit) {
    return unit >= 0x0400 && unit <= 0x04FF;
}

bool IsLatin(char16_t unit) {
    return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
           (unit >= 0x00C0 && unit <= 0x024F);
}

// Drops (...), [...], {...} and <...>, nested ones included.
std::u16string WithoutBrackets(std::u16string_view line) {
    std::u16string out;
    std::u16string closers;
    for (const char16_t unit : line) {
        const std::size_t opener = std::u16string_view(u"([{<").find(unit);
        if (opener != std::u16string_view::npos) {
            closers.push_back(u")]}>"[opener]);
        } else if (!closers.empty() && unit == closers.back()) {
            closers.pop_back();
            out.push_back(u' ');
        } else if (closers.empty()) {
            out.push_back(unit);
        }
    }
    return out;
}

std::vector<std::u16string> Words(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::u16string word;
    for (const char16_t unit : text) {
        if (IsImportSpace(unit)) {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        } else {
            word.push_back(unit);
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// "1)", "2.", "а)", "_II", "IV": numbering, not text.
bool IsSenseMarker(std::u16string_view word) {
    if (word.starts_with(u'_')) {
        word.remove_prefix(1);
    }
    if (!word.empty() && (word.back() == u')' || word.back() == u'.')) {
        word.remove_suffix(1);
        if (word.size() == 1 && IsLetterOrDigit(word[0])) {
            return true;
        }
    }
    return !word.empty() &&
           (std::all_of(word.begin(), word.end(),
                        [](char16_t unit) { return unit >= u'0' && unit <= u'9'; }) ||
            std::all_of(word.begin(), word.end(), [](char16_t unit) {
                return unit == u'I' || unit == u'V' || unit == u'X';
            }));
}

// Mueller writes senses from 10 on without a space: "10)стадо".
std::size_t GluedMarkerLength(std::u16string_view word) {
    std::size_t digits = 0;
    while (digits < word.size() && word[digits] >= u'0' && word[digits] <= u'9') {
        ++digits;
    }
    return digits > 0 && digits + 1 < word.size() && word[digits] == u')' ? digits + 1 : 0;
}

// Mueller marks labels with "_" (an import drops the mark); a label is a short
// abbreviation with a dot.
bool IsLabel(std::u16string_view word) {
    return word.starts_with(u'_') || (word.size() <= kMaxLabelLength && word.ends_with(u'.'));
}

std::u16string Trimmed(std::u16string_view piece) {
    constexpr std::u16string_view kEdge = u" .:!?-\u2014\u2013\"'\u00AB\u00BB*";
    const std::size_t start = piece.find_first_not_of(kEdge);
    if (start == std::u16string_view::npos) {
        return {};
    }
    const std::size_t end = piece.find_last_not_of(kEdge);
    return std::u16string(piece.substr(start, end - start + 1));
}

// What "и т.п." leaves once its label is gone.
std::u16string WithoutDanglingConjunction(std::u16string piece) {
    for (const std::u16string_view tail :
         {std::u16string_view(u" и"), std::u16string_view(u" или")}) {
        if (piece.ends_with(tail)) {
            piece.resize(piece.size() - tail.size());
        }
    }
    return piece;
}

// A lone "и" is what numbers joined by it leave ("1, 2 и 3").
bool IsMeaning(std::u16string_view piece) {
    return piece != u"и" && std::any_of(piece.begin(), piece.end(), IsCyrillic) &&
           Words(piece).size() <= kMaxMeaningWords;
}

bool HasLatin(std::u16string_view piece) {
    return std::any_of(piece.begin(), piece.end(), IsLatin);
}

bool IsGrammarWord(std::u16string_view word) {
    return std::find(kGrammarWords.begin(), kGrammarWords.end(), word) != kGrammarWords.end();
}

// Where a line starts a sense of its own rather than going on with the one before.
bool StartsSense(std::u16string_view line) {
    const std::size_t start = line.find_first_not_of(u' ');
    if (start == std::u16string_view::npos) {
        return true;
    }
    const std::u16string_view rest = line.substr(start);
    const std::u16string_view first = rest.substr(0, rest.find(u' '));
    return first.starts_with(u'[') || IsSenseMarker(first) || GluedMarkerLength(first) > 0 ||
           IsLabel(first) ||
           (!first.empty() && first.back() == u')' &&
            IsSenseMarker(first.substr(0, first.size() - 1)));
}

// A Russian label of usage or field ("разг.", "воен."), not one of the abbreviations of
// running text ("т.п.", "тж.", "напр.").
bool IsUsageLabel(std::u16string_view label) {
    constexpr std::array<std::u16string_view, 5> kPlain{u"тж.", u"др.", u"пр.", u"напр.",
                                                        u"обыкн."};
    const std::u16string_view bare = label.substr(label.starts_with(u'_'));
    return std::any_of(bare.begin(), bare.end(), IsCyrillic) &&
           bare.find(u'.') + 1 == bare.size() &&
           std::find(kPlain.begin(), kPlain.end(), bare) == kPlain.end();
}

bool IsRelativeWord(std::u16string_view word) {
    constexpr std::array<std::u16string_view, 8> kRelative{
        u"кто", u"что", u"который", u"которая", u"которое", u"которые", u"чтобы", u"где"};
    return std::find(kRelative.begin(), kRelative.end(), word) != kRelative.end();
}

// The pieces of a line between ";" and ",", with what the labels before them tell.
class PieceCutter {
public:
    explicit PieceCutter(std::vector<RussianMeaning>& meanings) : meanings_(meanings) {}

    void Label(std::u16string_view label) {
        marked_ = marked_ || IsUsageLabel(label);
        // What "и т.п." leaves of a piece of its own.
        if (piece_ == u"и " || piece_ == u"или ") {
            piece_.clear();
        }
        afterLabel_ = true;
    }
    bool AfterLabel() const { return afterLabel_ && piece_.empty(); }
    void Word(std::u16string_view word) {
        piece_ += word;
        piece_ += u' ';
    }
    void End(bool semicolon) {
        const std::u16string text = WithoutDanglingConjunction(Trimmed(OneLine(piece_)));
        if (HasLatin(text)) {
            // What follows in the line translates this example.
            example_ = true;
        } else if (IsMeaning(text) &&
                   std::none_of(meanings_.begin(), meanings_.end(),
                                [&](const RussianMeaning& m) { return m.text == text; })) {
            meanings_.push_back({text, example_, marked_});
        }
        piece_.clear();
        afterLabel_ = false;
        marked_ = marked_ && !semicolon;
    }

private:
    std::vector<RussianMeaning>& meanings_;
    std::u16string piece_;
    bool afterLabel_ = false;
    bool marked_ = false;
    bool example_ = false;
};

}  // namespace

std::vector<RussianMeaning> RussianMeanings(std::u16string_view line) {
    std::vector<RussianMeaning> meanings;
    PieceCutter cutter(meanings);
    bool inReference = false;
    std::vector<std::u16string> words = Words(WithoutBrackets(line));
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::u16string& word = words[i];
        word.erase(0, GluedMarkerLength(word));
        // "тот, кто ...": the comma of a relative clause cuts no meaning off.
        const bool clause =
            i + 1 < words.size() && word.ends_with(u',') && IsRelativeWord(words[i + 1]);
        const bool separator = !clause && (word.ends_with(u';') || word.ends_with(u','));
        const std::u16string_view bare =
            std::u16string_view(word).substr(0, word.size() - separator);
        // "pres-p. от blaze 1, 2 и III": a form's reference to its English headword.
        const bool formOf = bare == u"от" && i + 1 < words.size() && HasLatin(words[i + 1]);
        if (bare == u"см." || bare == u"ср." || formOf) {
            inReference = true;
        }
        if (inReference || IsSenseMarker(bare)) {
            // A reference runs to the end of its piece.
            inReference = inReference && !word.ends_with(u';');
        } else if (IsLabel(bare) || (cutter.AfterLabel() && IsGrammarWord(bare))) {
            cutter.Label(bare);
        } else if (!bare.empty()) {
            cutter.Word(clause ? std::u16string_view(word).substr(0, word.size() - 1) : bare);
        }
        if (separator) {
            cutter.End(word.ends_with(u';'));
        }
    }
    cutter.End(true);
    return meanings;
}

std::vector<std::u16string> SenseLines(const std::vector<std::u16string_view>& lines) {
    std::vector<std::u16string> senses;
    for (const std::u16string_view line : lines) {
        if (senses.empty() || senses.back().size() < kWrapWidth || StartsSense(line)) {
            senses.emplace_back(line);
        } else {
            senses.back().append(u" ").append(line);
        }
    }
    return senses;
}

bool StartsWithLetterMarker(std::u16string_view line) {
    const std::size_t start = line.find_first_not_of(u' ');
    return start != std::u16string_view::npos && start + 1 < line.size() &&
           IsCyrillic(line[start]) && line[start + 1] == u')';
}

bool EndsWithPhrase(std::u16string_view line) {
    const std::u16string text = WithoutBrackets(line);
    const std::size_t cut = text.find_last_of(u";,");
    const std::u16string_view last =
        std::u16string_view(text).substr(cut == std::u16string::npos ? 0 : cut + 1);
    return HasLatin(last) && !std::any_of(last.begin(), last.end(), IsCyrillic);
}

}  // namespace vokabix
