#include "import/reverse_dictionary.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "dictionaries/dict_entry.h"
#include "import/russian_meanings.h"
#include "morphology/morphology_rules.h"
#include "morphology/russian_irregular_forms.h"

namespace vokabix {
namespace {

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
// A form that reduces to a form that reduces...: a few steps reach the lemma.
constexpr int kMaxLemmaSteps = 4;

}  // namespace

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
        out.lines = ImportLines(Lines(merged));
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
