#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/dictionary.h"
#include "dictionaries/find_observer.h"
#include "files/file_system.h"
#include "morphology/morphology_registry.h"
#include "temp_folder.h"
#include "text/code_page.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

// Counts the searches the rules make.
class FindCounter final : public FindObserver {
public:
    void OnFind(const Dictionary&, std::u16string_view, LookupStep) override { ++finds_; }
    std::size_t finds() const { return finds_; }

private:
    std::size_t finds_ = 0;
};

// A real dictionary of random headwords plus a few real base forms, written to a file and
// loaded as the program loads one: English ones in Windows-1251, Russian ones in UTF-16 as
// an import writes them.
class GeneratedDictionary {
public:
    GeneratedDictionary(std::u16string_view alphabet, const std::vector<const char*>& baseForms,
                        int codePage) {
        std::mt19937 random(20261218);
        std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
        std::uniform_int_distribution<int> length(3, 10);
        std::u16string text;
        const auto add = [&text](std::u16string_view headword) {
            text.append(headword).append(u"=x\r\n");
        };
        for (std::size_t i = 0; i < kHeadwords; ++i) {
            std::u16string word(static_cast<std::size_t>(length(random)), u' ');
            for (char16_t& c : word) {
                c = alphabet[letter(random)];
            }
            add(word);
        }
        for (const char* form : baseForms) {
            add(Utf8ToUtf16(form));
        }
        const std::string mark = codePage == kUtf16CodePage ? "\xFF\xFE" : "";
        std::ofstream(folder_.path() / "bench.dic", std::ios::binary)
            << mark << TextToBytes(text, codePage).bytes;
        dictionary_.Load(u"bench", folder_.path(), RealFileSystem(), nullptr);
        dictionary_.SetFindObserver(&counter_);
    }

    const Dictionary& dictionary() const { return dictionary_; }
    std::size_t finds() const { return counter_.finds(); }

private:
    static constexpr std::size_t kHeadwords = 100'000;

    TempFolder folder_;
    FindCounter counter_;
    Dictionary dictionary_;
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

void RunFindBaseForm(benchmark::State& state, const char* rulesName, std::u16string_view alphabet,
                     const std::vector<const char*>& words,
                     const std::vector<const char*>& baseForms, int codePage, bool baseline) {
    const GeneratedDictionary generated(alphabet, baseForms, codePage);
    const Dictionary& dictionary = generated.dictionary();
    const MorphologyRules* rules =
        MorphologyRegistry::Instance().findByName(Utf8ToUtf16(rulesName));
    const std::vector<WordCandidate> candidates = Candidates(words);
    std::size_t next = 0;
    for (auto _ : state) {
        const WordCandidate& candidate = candidates[next];
        next = next + 1 == candidates.size() ? 0 : next + 1;
        if (baseline) {
            benchmark::DoNotOptimize(dictionary.Find(candidate.text));
        } else {
            benchmark::DoNotOptimize(rules->findBaseForm(&dictionary, candidate));
        }
    }
    state.counters["finds_per_word"] =
        static_cast<double>(generated.finds()) / static_cast<double>(state.iterations());
}

constexpr std::u16string_view kLatin = u"abcdefghijklmnopqrstuvwxyz";
constexpr std::u16string_view kCyrillic = u"абвгдежзийклмнопрстуфхцчшщъыьэюяё";

// One exact Find per word: the lookup every candidate gets before morphology runs. The
// rules here call Find directly, as they would without the lookup's memo of the form just
// searched: finds_per_word counts every form they try.
void BM_English_OneFind(benchmark::State& state) {
    RunFindBaseForm(state, "English", kLatin, kEnglishWords, kEnglishBaseForms, 1251, true);
}
void BM_English_FindBaseForm(benchmark::State& state) {
    RunFindBaseForm(state, "English", kLatin, kEnglishWords, kEnglishBaseForms, 1251, false);
}
void BM_Russian_OneFind(benchmark::State& state) {
    RunFindBaseForm(state, "Russian", kCyrillic, kRussianWords, kRussianBaseForms, kUtf16CodePage,
                    true);
}
void BM_Russian_FindBaseForm(benchmark::State& state) {
    RunFindBaseForm(state, "Russian", kCyrillic, kRussianWords, kRussianBaseForms, kUtf16CodePage,
                    false);
}

BENCHMARK(BM_English_OneFind);
BENCHMARK(BM_English_FindBaseForm);
BENCHMARK(BM_Russian_OneFind);
BENCHMARK(BM_Russian_FindBaseForm);

}  // namespace
}  // namespace vokabix

BENCHMARK_MAIN();
