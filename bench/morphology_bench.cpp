/*
 * Times findBaseForm of the English and Russian rules against the cost of a single dictionary
 * lookup. Each benchmark goes through RunFindBaseForm, which fills a synthetic dictionary,
 * converts the word list once and then walks that list in a circle inside the timed loop. The
 * dictionary counts its own lookups, and that count divided by the iterations is reported as
 * finds_per_word, so a time can be read next to the number of lookups behind it.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "morphology/headword_finder.h"
#include "morphology/morphology_registry.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// is_transparent, together with std::equal_to<> in the set, lets find take a u16string_view
// directly. Without it every lookup would first build a std::u16string, and that allocation would
// distort the timings.
struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view text) const {
        return std::hash<std::u16string_view>{}(text);
    }
};

// A dictionary of random headwords plus a few real base forms; entries are opaque.
class SetFinder final : public HeadwordFinder {
public:
    // The fixed seed repeats the same words from run to run, which keeps results comparable. The
    // alphabet must not be empty, because size() - 1 is the upper bound of the letter index.
    SetFinder(std::u16string_view alphabet, const std::vector<const char*>& baseForms) {
        std::mt19937 random(20261218);
        std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
        std::uniform_int_distribution<int> length(3, 10);
        // Counts the set rather than the draws, because duplicates are dropped. About 12,500 draws
        // fall on each length from 3 to 10, while 26 letters give just 17,576 three-letter words,
        // so repeats do occur.
        while (headwords_.size() < kHeadwords) {
            std::u16string word(length(random), u' ');
            for (char16_t& c : word) {
                c = alphabet[letter(random)];
            }
            headwords_.insert(std::move(word));
        }
        // Added after the loop, so the base forms come on top of the kHeadwords random words
        // instead of taking their places.
        for (const char* form : baseForms) {
            headwords_.insert(Utf8ToUtf16(form));
        }
    }

    // The result is the address of the stored string dressed as an entry. It can be tested for
    // null or compared, but must not be read as a DictEntry. Set nodes do not move, so it stays
    // valid as long as the finder.
    const DictEntry* Find(std::u16string_view text) const override {
        ++finds_;
        const auto found = headwords_.find(text);
        return found == headwords_.end()
                   ? nullptr
                   : static_cast<const DictEntry*>(static_cast<const void*>(&*found));
    }

    std::size_t finds() const { return finds_; }

private:
    static constexpr std::size_t kHeadwords = 100'000;

    std::unordered_set<std::u16string, ViewHash, std::equal_to<>> headwords_;
    // Mutable because Find is const in the interface. The counter has no synchronisation, so one
    // finder belongs to one thread.
    mutable std::size_t finds_ = 0;
};

std::vector<WordCandidate> Candidates(const std::vector<const char*>& words) {
    std::vector<WordCandidate> candidates;
    for (const char* word : words) {
        candidates.push_back({Utf8ToUtf16(word), {}});
    }
    return candidates;
}

const std::vector<const char*> kEnglishWords = {
    "stopped", "cities",   "making",    "running",  "tried",     "played",    "biggest",
    "bigger",  "happier",  "boxes",     "goes",     "going",     "looked",    "walking",
    "talked",  "houses",   "computers", "faster",   "strongest", "writing",   "jumped",
    "studies", "wanted",   "thinking",  "carried",  "dropped",   "smaller",   "nicest",
    "reading", "answered", "families",  "planning", "shopping",  "listened",  "opened",
    "moving",  "hoped",    "children",  "through",  "because",   "something", "question"};
// These five are sure to be in the dictionary. Other words and stems hit only if the random
// letters happen to spell them, so the list mixes quick successes with searches that mostly miss.
const std::vector<const char*> kEnglishBaseForms = {"stop", "city", "make", "run", "try"};

const std::vector<const char*> kRussianWords = {
    "столами",     "книги",     "делает",     "читаю",       "красивого", "берёт",
    "пишешь",      "кошки",     "шла",        "котята",      "говорил",   "работает",
    "городов",     "улицах",    "новыми",     "большого",    "людей",     "словами",
    "пришёл",      "сделали",   "думаешь",    "хорошие",     "смотрела",  "детьми",
    "машину",      "научились", "открываю",   "деревьями",   "последних", "рассказывал",
    "встречаемся", "понимаете", "занимаются", "интересного", "времени",   "которые",
    "сегодня",     "вопросами", "отвечала",   "движутся"};
const std::vector<const char*> kRussianBaseForms = {"стол", "книга", "делать", "читать",
                                                    "красивый"};

// The library may call this several times with different iteration counts. Each call builds a new
// dictionary, so its count starts at zero and covers the same iterations as state.iterations().
void RunFindBaseForm(benchmark::State& state, const char* rulesName, std::u16string_view alphabet,
                     const std::vector<const char*>& words,
                     const std::vector<const char*>& baseForms, bool baseline) {
    const SetFinder dictionary(alphabet, baseForms);
    const MorphologyRules* rules =
        MorphologyRegistry::Instance().findByName(Utf8ToUtf16(rulesName));
    const std::vector<WordCandidate> candidates = Candidates(words);
    std::size_t next = 0;
    for (auto _ : state) {
        const WordCandidate& candidate = candidates[next];
        // Wraps by comparison, which keeps a division out of the timed loop: with 42 words, index
        // 41 is followed by 0. The list must not be empty.
        next = next + 1 == candidates.size() ? 0 : next + 1;
        if (baseline) {
            benchmark::DoNotOptimize(dictionary.Find(candidate.text));
        } else {
            benchmark::DoNotOptimize(rules->findBaseForm(&dictionary, candidate));
        }
    }
    // With baseline set this is 1, as each iteration calls Find once. Otherwise it is the average
    // number of lookups findBaseForm made per word.
    state.counters["finds_per_word"] =
        static_cast<double>(dictionary.finds()) / static_cast<double>(state.iterations());
}

constexpr std::u16string_view kLatin = u"abcdefghijklmnopqrstuvwxyz";
// Each letter is a single UTF-16 unit, which SetFinder needs because it picks letters by index.
constexpr std::u16string_view kCyrillic = u"абвгдежзийклмнопрстуфхцчшщъыьэюяё";

// One exact Find per word: the lookup every candidate gets before morphology runs.
void BM_English_OneFind(benchmark::State& state) {
    RunFindBaseForm(state, "English", kLatin, kEnglishWords, kEnglishBaseForms, true);
}
void BM_English_FindBaseForm(benchmark::State& state) {
    RunFindBaseForm(state, "English", kLatin, kEnglishWords, kEnglishBaseForms, false);
}
void BM_Russian_OneFind(benchmark::State& state) {
    RunFindBaseForm(state, "Russian", kCyrillic, kRussianWords, kRussianBaseForms, true);
}
void BM_Russian_FindBaseForm(benchmark::State& state) {
    RunFindBaseForm(state, "Russian", kCyrillic, kRussianWords, kRussianBaseForms, false);
}

BENCHMARK(BM_English_OneFind);
BENCHMARK(BM_English_FindBaseForm);
BENCHMARK(BM_Russian_OneFind);
BENCHMARK(BM_Russian_FindBaseForm);

}  // namespace
}  // namespace vokabix

BENCHMARK_MAIN();
