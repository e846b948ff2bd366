#include "import/reverse_dictionary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "dictionaries/dict_entry.h"
#include "import/line_collector.h"
#include "morphology/morphology_rules.h"
#include "morphology/russian_irregular_forms.h"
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
// Ranks of a source word: first words of first senses 0, then later senses, later words
// and labelled pieces one step each; examples and idioms after all senses.
constexpr std::uint8_t kLeastSenseRank = 3;
constexpr std::uint8_t kExampleRank = 4;
// A word WordNet's texts use ten times as often stands one rank higher, up to this many:
// "people" (a second sense) before "folk" (a first), and an idiom's word stays an idiom's.
constexpr double kMostCommonBonus = 2.5;
// A word that translates several senses of an English article is central to it: "кошка"
// of "cat" (two senses) before that of "drag" (one, a commoner word).
constexpr double kRepeatedSenseBonus = 0.5;
constexpr int kMostSenses = 3;
// So that the tip of a common word starts with the answer: the best few, as good as the
// first within a rank.
constexpr std::size_t kFirstLineWords = 3;
constexpr double kFirstLineSpread = 1.0;
// Where a source wraps its lines: a line after a shorter one is no continuation of it.
constexpr std::size_t kWrapWidth = 50;
// A form that reduces to a form that reduces...: a few steps reach the lemma.
constexpr int kMaxLemmaSteps = 4;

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

// "а)", "б)": the parts of a sense, or of a phrase the sense before ended with.
bool StartsWithLetterMarker(std::u16string_view line) {
    const std::size_t start = line.find_first_not_of(u' ');
    return start != std::u16string_view::npos && start + 1 < line.size() &&
           IsCyrillic(line[start]) && line[start + 1] == u')';
}

// Whether the line ends with an English phrase ("...; be in"), which the lettered lines
// after it translate.
bool EndsWithPhrase(std::u16string_view line) {
    const std::u16string text = WithoutBrackets(line);
    const std::size_t cut = text.find_last_of(u";,");
    const std::u16string_view last =
        std::u16string_view(text).substr(cut == std::u16string::npos ? 0 : cut + 1);
    return HasLatin(last) && !std::any_of(last.begin(), last.end(), IsCyrillic);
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

void ReverseBuilder::AddSource(Reversed& entry, std::u16string_view english, std::uint8_t rank,
                               bool sense) {
    for (Source& source : entry.sources) {
        if (source.english == english) {
            source.rank = std::min(source.rank, rank);
            source.senses = static_cast<std::uint8_t>(std::min(source.senses + sense, 255));
            return;
        }
    }
    entry.sources.push_back({std::u16string(english), rank, sense});
}

void ReverseBuilder::AddSourceEntry(std::u16string_view englishHeadword,
                                    const std::vector<std::u16string_view>& lines) {
    std::size_t sense = 0;
    bool underPhrase = false;
    for (const std::u16string& line : SenseLines(lines)) {
        const bool lettered = StartsWithLetterMarker(line);
        underPhrase = lettered && underPhrase;
        std::size_t position = 0;
        for (RussianMeaning& meaning : RussianMeanings(line)) {
            const std::uint8_t rank =
                meaning.example || underPhrase
                    ? kExampleRank
                    : static_cast<std::uint8_t>(std::min<std::size_t>(
                          kLeastSenseRank, (sense > 0) + (position > 0) + meaning.marked));
            position += !meaning.example && !underPhrase;
            const auto [found, added] = byHeadword_.try_emplace(meaning.text, entries_.size());
            if (added) {
                entries_.push_back({std::move(meaning.text), {}});
            }
            AddSource(entries_[found->second], englishHeadword, rank, rank < kExampleRank);
        }
        sense += position > 0;
        underPhrase = underPhrase || EndsWithPhrase(line);
    }
}

namespace {

// Tells which headword the rules reached: every headword but the form's own is there.
class HeadwordProbe final : public HeadwordFinder {
public:
    HeadwordProbe(const std::unordered_map<std::u16string, std::size_t>& headwords,
                  std::u16string_view form)
        : headwords_(headwords), form_(form) {}

    const DictEntry* Find(std::u16string_view text) const override {
        if (text == form_) {
            return nullptr;
        }
        const auto found = headwords_.find(std::u16string(text));
        if (found == headwords_.end()) {
            return nullptr;
        }
        found_ = found->second;
        return &kAnyEntry;
    }

    std::size_t Found() const { return found_; }

private:
    static inline const DictEntry kAnyEntry{{}, {}};
    const std::unordered_map<std::u16string, std::size_t>& headwords_;
    std::u16string_view form_;
    mutable std::size_t found_ = SIZE_MAX;
};

bool IsInfinitive(std::u16string_view word) {
    return word.ends_with(u"ть") || word.ends_with(u"ти") || word.ends_with(u"чь") ||
           word.ends_with(u"ться") || word.ends_with(u"тись") || word.ends_with(u"чься");
}

}  // namespace

std::uint8_t ReverseBuilder::BestRank(const Reversed& entry) {
    std::uint8_t best = kExampleRank;
    for (const Source& source : entry.sources) {
        best = std::min(best, source.rank);
    }
    return best;
}

// For each entry the entry it is merged into, or SIZE_MAX: a form the rules reduce to a
// headword that translates more centrally ("книги" to "книга"). An infinitive, or a word
// as central as the one the rules reach, stays a lemma of its own ("мочь", not "мочить").
std::vector<std::size_t> ReverseBuilder::LemmaTargets() const {
    std::vector<std::size_t> targets(entries_.size(), SIZE_MAX);
    if (rules_ == nullptr) {
        return targets;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Reversed& entry = entries_[i];
        if (IsInfinitive(entry.headword) || entry.headword.find(u' ') != std::u16string::npos) {
            continue;
        }
        const HeadwordProbe probe(byHeadword_, entry.headword);
        if (rules_->findBaseForm(&probe, {entry.headword, {}}) != nullptr &&
            BestRank(entries_[probe.Found()]) < BestRank(entry)) {
            targets[i] = probe.Found();
        }
    }
    // A lemma reached through forms; a loop of forms keeps its first.
    std::vector<std::size_t> roots(entries_.size(), SIZE_MAX);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t at = targets[i];
        for (int step = 1; at != SIZE_MAX && targets[at] != SIZE_MAX && step < kMaxLemmaSteps;
             ++step) {
            at = targets[at];
        }
        roots[i] = at == i || (at != SIZE_MAX && targets[at] != SIZE_MAX) ? SIZE_MAX : at;
    }
    return roots;
}

std::vector<std::u16string> ReverseBuilder::Lines(const Reversed& entry) const {
    struct Ranked {
        const Source* source;
        double score;  // lower is better
    };
    std::vector<Ranked> ranked;
    ranked.reserve(entry.sources.size());
    for (const Source& source : entry.sources) {
        const double common = std::log10(1.0 + commonness_.Of(source.english));
        const double repeated = std::min<int>(source.senses, kMostSenses) - 1;
        ranked.push_back({&source, source.rank - std::min(common, kMostCommonBonus) -
                                       kRepeatedSenseBonus * std::max(0.0, repeated)});
    }
    // Shorter words are the commoner ones where WordNet has no count ("we", "ourself").
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::pair(a.score, a.source->english.size()) <
               std::pair(b.score, b.source->english.size());
    });
    std::vector<std::u16string> lines(1);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const bool first =
            i < kFirstLineWords && ranked[i].score < ranked[0].score + kFirstLineSpread;
        if (!first && lines.size() == 1) {
            lines.emplace_back();
        }
        std::u16string& line = lines[first ? 0 : 1];
        line.append(line.empty() ? u"" : u", ").append(ranked[i].source->english);
    }
    return lines;
}

void ReverseBuilder::EmitTo(ImportSink& sink) const {
    const std::vector<std::size_t> roots = LemmaTargets();
    // The entries whose words a headword takes in after its own: its forms', and for a
    // perfective verb its imperfective partner's, which the source gives the English verbs
    // to ("приходить", where "прийти" stands only in idioms).
    std::vector<std::vector<std::size_t>> borrowed(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (roots[i] != SIZE_MAX) {
            borrowed[roots[i]].push_back(i);
        }
    }
    // Perfectives the source names nowhere, after their partner: "дать" after "давать".
    std::unordered_map<std::size_t, std::vector<std::u16string_view>> absent;
    if (rules_ != nullptr) {
        for (const AspectPair& pair : RussianAspectPairs()) {
            const auto partner = byHeadword_.find(std::u16string(pair.imperfective));
            if (partner == byHeadword_.end()) {
                continue;
            }
            const auto perfective = byHeadword_.find(std::u16string(pair.perfective));
            if (perfective != byHeadword_.end()) {
                borrowed[perfective->second].push_back(partner->second);
            } else {
                absent[partner->second].push_back(pair.perfective);
            }
        }
    }
    ImportEntry out;
    const auto emit = [&](std::u16string_view headword, const std::vector<Source>& own,
                          const std::vector<std::size_t>& from) {
        Reversed merged{std::u16string(headword), own};
        for (const std::size_t other : from) {
            for (const Source& source : entries_[other].sources) {
                AddSource(merged, source.english,
                          std::min<std::uint8_t>(kExampleRank, source.rank + 1), false);
            }
        }
        out.headword = merged.headword;
        out.lines = Lines(merged);
        sink.Add(out);
    };
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (roots[i] != SIZE_MAX) {
            continue;
        }
        emit(entries_[i].headword, entries_[i].sources, borrowed[i]);
        if (const auto perfectives = absent.find(i); perfectives != absent.end()) {
            for (const std::u16string_view perfective : perfectives->second) {
                emit(perfective, {}, {i});
            }
        }
    }
}

}  // namespace vokabix
