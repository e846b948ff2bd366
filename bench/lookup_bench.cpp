// One cursor rest: the word and phrases cut out at a position of a line of prose, looked up
// in ten dictionaries of 100,000 entries (five with English, five with Russian morphology).
// Every rest is timed on its own for the percentiles. The baselines, measured in the same
// run: the rests' own Find calls replayed bare, and the code page conversion inside them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "dictionaries/find_observer.h"
#include "dictionaries/order_file.h"
#include "lookup/word_extraction.h"
#include "morphology/morphology_registry.h"
#include "files/file_system.h"
#include "temp_folder.h"
#include "text/case_map.h"
#include "text/char_class.h"
#include "text/code_page.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

using Clock = std::chrono::steady_clock;

// HeadwordsFor tops each list up to exactly this count. The prose supplies far fewer headwords
// than that, so nearly all of them are made up.
constexpr std::size_t kEntriesPerDictionary = 100'000;
// Multiplied by the number of rests it gives the iteration count of BM_CursorRest, so in one run
// of that benchmark each rest is timed this many times.
constexpr int kTimedPasses = 30;
// Of the prose's distinct words (and adjacent pairs), the share each dictionary holds.
constexpr int kRealWordPercent = 10;
constexpr int kRealPairPercent = 2;
// The goals decide only the words "met" or "missed" in the printout. The exit code does not depend
// on them.
constexpr double kMedianGoalMicros = 100;
constexpr double kP99GoalMicros = 500;

constexpr std::u16string_view kEnglishLines[] = {
    u"The morning train left the station a few minutes late, and most of the passengers",
    u"had already settled into their seats with newspapers, coffee and tired faces.",
    u"Outside the windows the fields were still grey with frost, and the small villages",
    u"we passed looked as if nobody had woken up there yet. I was travelling north to",
    u"visit my grandmother, who had lived in the same stone house for almost sixty years.",
    u"She wrote to me every month, long letters in careful handwriting, full of news about",
    u"her neighbours, the weather and the birds that visited her garden. When I was a child",
    u"I thought her stories were boring; now I keep every letter in a wooden box and read",
    u"them again on quiet evenings. Some of the people she described have moved away or",
    u"died, but in her pages they are still arguing about fences and borrowing ladders.",
    u"The conductor walked slowly through the carriage, checking tickets and answering",
    u"questions about connections. A young man opposite me was studying for an exam; he",
    u"kept turning the pages of a thick book on chemistry and writing short notes in the",
    u"margins. Two women behind us talked about their children, their jobs and a film",
    u"they had both watched the night before, laughing at the scenes they remembered.",
    u"By noon the sky had cleared and the sun lit up the hills. I closed my eyes for a",
    u"moment and thought about the questions I wanted to ask my grandmother this time:",
    u"how she met my grandfather, why they never moved to the city, and what she would",
    u"do if the house became too big for her. I suspected she would simply smile, pour",
    u"another cup of tea and change the subject, as she always did when I asked too much.",
};

constexpr std::u16string_view kRussianLines[] = {
    u"Утром шёл мелкий дождь, и улицы старого города казались пустыми и тихими.",
    u"Только у булочной на углу стояли несколько человек с зонтами, ожидая, когда",
    u"откроются двери. Я шла на работу пешком, потому что автобусы в такую погоду",
    u"всегда опаздывают, а спешить мне было некуда: первая встреча начиналась в десять.",
    u"В нашем отделе работают люди очень разные по характеру и привычкам. Андрей",
    u"приходит раньше всех и сразу садится за компьютер, не снимая куртки. Марина",
    u"сначала поливает цветы на подоконнике, потом долго выбирает музыку и только",
    u"после этого открывает почту. Старший инженер любит рассказывать истории о том,",
    u"как они строили первые машины без всяких программ, с карандашом и линейкой.",
    u"Сегодня мы обсуждали новый проект для большой библиотеки. Читатели хотят быстро",
    u"находить нужные книги, заказывать их заранее и получать напоминания о сроках.",
    u"Директор библиотеки говорил спокойно, но было видно, что он устал от обещаний",
    u"прежних подрядчиков. Мы слушали его внимательно, задавали вопросы и записывали",
    u"каждую мелочь, потому что такие мелочи потом решают судьбу всей работы.",
    u"Вечером дождь закончился, и над рекой показалось бледное солнце. Я возвращалась",
    u"домой через парк, где дети играли у луж, а пожилые соседи кормили голубей.",
    u"Хотелось думать не о сроках и отчётах, а о летнем отпуске, о море и о книгах,",
    u"которые давно лежат на полке и ждут, когда у меня наконец найдётся время.",
};

enum class Language { English, Russian };

// The name is the stem of both the .dic and the .cfg file and is also the entry in the order file.
// CfgFileFor writes the 1251 line for every code page except kUtf16CodePage, so a plan with a
// third code page needs a change there too.
struct DictionaryPlan {
    const char16_t* name;
    Language language;
    int codePage;
};

// WriteDictionaries gives each plan a seed by its position here. Reordering or inserting plans
// therefore changes the generated entries, and timings from before and after are no longer taken
// on the same data.
constexpr DictionaryPlan kPlans[] = {
    {u"english1", Language::English, 1251}, {u"russian1", Language::Russian, 1251},
    {u"english2", Language::English, 1251}, {u"russian2", Language::Russian, 1251},
    {u"english3", Language::English, 1251}, {u"russian3", Language::Russian, 1251},
    {u"english4", Language::English, 1251}, {u"russian4", Language::Russian, kUtf16CodePage},
    {u"english5", Language::English, 1251}, {u"russian5", Language::Russian, kUtf16CodePage},
};

// The apostrophe counts as part of a word, so "don't" stays in one piece. A hyphen or a comma ends
// the word.
bool IsWordUnit(char16_t unit) {
    return IsLetterOrDigit(unit) || unit == u'\'';
}

// Half-open range of UTF-16 units: end is one past the last unit of the word, so end - begin is
// its length.
struct WordSpan {
    std::size_t begin;
    std::size_t end;
};

// Scans once from left to right and returns non-empty spans in line order. For "a few, or" the
// result is {0,1}, {2,5}, {7,9}: the comma and the space after it are skipped one at a time.
std::vector<WordSpan> WordsOf(std::u16string_view line) {
    std::vector<WordSpan> words;
    std::size_t position = 0;
    while (position < line.size()) {
        if (!IsWordUnit(line[position])) {
            ++position;
            continue;
        }
        const std::size_t begin = position;
        while (position < line.size() && IsWordUnit(line[position])) {
            ++position;
        }
        words.push_back({begin, position});
    }
    return words;
}

// Maps unit by unit, so the result has the same length as the input.
std::u16string Lowered(std::u16string_view text) {
    std::u16string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerUnit);
    return lowered;
}

// The words of the prose in lower case, and each word joined to the next one on its line.
struct ProseVocabulary {
    std::vector<std::u16string> words;
    std::vector<std::u16string> pairs;
};

// Both lists keep the order of first appearance; the sets serve only to drop duplicates. That
// order matters, because HeadwordsFor draws one random number per item, and walking a hash set
// instead would tie the choice to its internal order.
ProseVocabulary VocabularyOf(std::span<const std::u16string_view> lines) {
    std::unordered_set<std::u16string> seenWords;
    std::unordered_set<std::u16string> seenPairs;
    ProseVocabulary vocabulary;
    for (std::u16string_view line : lines) {
        const std::vector<WordSpan> spans = WordsOf(line);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            std::u16string word =
                Lowered(line.substr(spans[i].begin, spans[i].end - spans[i].begin));
            // Only words with exactly one unit between them form a pair. In "late, and" the second
            // word begins two units after the end of the first, so no pair is made. Pairs do not
            // run across a line break either, because spans holds the words of one line.
            if (i + 1 < spans.size() && spans[i + 1].begin == spans[i].end + 1) {
                std::u16string pair =
                    word + u' ' +
                    Lowered(line.substr(spans[i + 1].begin, spans[i + 1].end - spans[i + 1].begin));
                if (seenPairs.insert(pair).second) {
                    vocabulary.pairs.push_back(std::move(pair));
                }
            }
            // This has to come after the pair is built: the move below empties word, and the pair
            // needs its text.
            if (seenWords.insert(word).second) {
                vocabulary.words.push_back(std::move(word));
            }
        }
    }
    return vocabulary;
}

// Letters repeated roughly by their frequency in running text.
constexpr std::u16string_view kLatinLetters =
    u"eeeeeeeeeeeettttttttaaaaaaaaoooooooiiiiiiinnnnnnnsssssshhhhhhrrrrrrddddllllcccuuummmwwff"
    u"ggyyppbbvkjxqz";
constexpr std::u16string_view kCyrillicLetters =
    u"ооооооооооеееееееееаааааааааиииииииинннннннннттттттттсссссссррррррвввввввллллллккккккмммм"
    u"ддддддппппппууууяяяыыыьььгггзззбббччйййххжжшюцщэфъё";

class EntryMaker {
public:
    // All choices of one maker draw from this single engine, so its output depends on the seed and
    // on the order of the calls. An added or removed draw changes everything that comes after it.
    explicit EntryMaker(unsigned seed) : random_(seed) {}

    std::u16string Headword(Language language) {
        std::u16string headword = Word(language);
        // About one headword in twenty gets a second word, which gives phrase lookups something to
        // meet besides the pairs from the prose.
        if (Chance(5)) {
            headword += u' ';
            headword += Word(language);
        }
        if (Chance(10)) {
            // Indexing the first unit needs a non-empty headword. Word guarantees that, since
            // lengths 0 and 1 have weight zero in both of its tables.
            headword[0] = Capital(headword[0]);
        }
        return headword;
    }

    // One or two meanings of a few words each, in the other language.
    std::u16string Translation(Language headwordLanguage) {
        const Language other =
            headwordLanguage == Language::English ? Language::Russian : Language::English;
        std::u16string translation;
        // Separators go in only while more is to come, so nothing trails. With two meanings of two
        // words and one word, word = 2 adds "aa ", word = 1 adds "bb", meaning = 2 adds the tab,
        // and the last round adds "cc" alone: "aa bb", tab, "cc".
        for (int meaning = Chance(30) ? 2 : 1; meaning > 0; --meaning) {
            for (int word = std::uniform_int_distribution<int>(1, 3)(random_); word > 0; --word) {
                translation += Word(other);
                translation += word > 1 ? u" " : u"";
            }
            translation += meaning > 1 ? u"\t" : u"";
        }
        return translation;
    }

    bool Chance(int percent) {
        // The draw is one of 0 to 99, so Chance(5) is true for 0 to 4. A percentage of 0 never
        // succeeds and 100 always does.
        return std::uniform_int_distribution<int>(0, 99)(random_) < percent;
    }

    template <typename Items>
    void Shuffle(Items& items) {
        std::shuffle(items.begin(), items.end(), random_);
    }

private:
    // Headwords mostly run 4 to 12 letters; Russian ones a little longer.
    std::u16string Word(Language language) {
        // The index is the word length and the value its weight. The English weights add up to
        // 100, so 7 and 8 letters come up in 13% of the words each. The distribution scales the
        // weights itself, so an edited table may have another sum, as the Russian one does.
        static constexpr int kEnglishLengths[] = {0,  0, 1, 3, 6, 9, 12, 13, 13,
                                                  11, 9, 7, 5, 4, 3, 2,  1,  1};
        static constexpr int kRussianLengths[] = {0,  0, 1, 2, 4, 7, 10, 12, 13, 12,
                                                  10, 8, 6, 5, 4, 3, 2,  1,  1};
        const bool english = language == Language::English;
        // The two tables differ in size and so in type. Wrapping both in a span lets one
        // conditional expression choose between them.
        const std::span<const int> weights =
            english ? std::span<const int>(kEnglishLengths) : std::span<const int>(kRussianLengths);
        const std::u16string_view letters = english ? kLatinLetters : kCyrillicLetters;
        std::discrete_distribution<int> length(weights.begin(), weights.end());
        // Each position in the letter string is equally likely, so a letter written eight times is
        // picked eight times as often as one written once. The upper bound is inclusive, hence the
        // - 1.
        std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
        std::u16string word(static_cast<std::size_t>(length(random_)), u' ');
        for (char16_t& unit : word) {
            unit = letters[letter(random_)];
        }
        return word;
    }

    // Expects a lower-case letter from one of the two letter strings. The letter ё lies outside
    // the range а to я in Unicode and its capital is not 0x20 below it, so it is handled first.
    static char16_t Capital(char16_t letter) {
        if (letter == u'ё') {
            return u'Ё';
        }
        // For example б, U+0431, becomes Б, U+0411. Anything outside the Cyrillic range is treated
        // as a Latin letter from a to z.
        return letter >= u'а' && letter <= u'я' ? static_cast<char16_t>(letter - 0x20)
                                                : static_cast<char16_t>(letter - 'a' + 'A');
    }

    std::mt19937 random_;
};

// A share of the prose's words and pairs, so that some rests hit, filled up with made-up
// headwords to the full size; in no particular order, as a user's file would be.
std::vector<std::u16string> HeadwordsFor(const ProseVocabulary& vocabulary, Language language,
                                         EntryMaker& maker) {
    std::unordered_set<std::u16string> seen;
    std::vector<std::u16string> headwords;
    headwords.reserve(kEntriesPerDictionary);
    // Keeps the headwords of one dictionary distinct, so the size of the list is the true entry
    // count. The comparison is exact: the same letters with and without a capital count as two
    // headwords.
    auto add = [&](std::u16string headword) {
        if (seen.insert(headword).second) {
            headwords.push_back(std::move(headword));
        }
    };
    for (const std::u16string& word : vocabulary.words) {
        // One draw per word, so the share is an average and not an exact number. As the seeds
        // differ, dictionaries of the same language hold different samples of the prose.
        if (maker.Chance(kRealWordPercent)) {
            add(word);
        }
    }
    for (const std::u16string& pair : vocabulary.pairs) {
        if (maker.Chance(kRealPairPercent)) {
            add(pair);
        }
    }
    // Counts what was really added, so a made-up headword that repeats an earlier one just costs
    // another round.
    while (headwords.size() < kEntriesPerDictionary) {
        add(maker.Headword(language));
    }
    // Without this the words taken from the prose would all stand at the front of the file.
    maker.Shuffle(headwords);
    return headwords;
}

// Builds one "headword=translation" line per entry. The same maker first produces the whole
// headword list and then the translations, so plan, vocabulary and seed together fix the contents.
std::string DicFileFor(const DictionaryPlan& plan, const ProseVocabulary& vocabulary,
                       unsigned seed) {
    EntryMaker maker(seed);
    std::u16string text;
    for (const std::u16string& headword : HeadwordsFor(vocabulary, plan.language, maker)) {
        text += headword;
        text += u'=';
        text += maker.Translation(plan.language);
        text += u"\r\n";
    }
    // FF FE is the byte order mark of little-endian UTF-16. A file in code page 1251 starts
    // directly with its first headword.
    std::string file = plan.codePage == kUtf16CodePage ? "\xFF\xFE" : "";
    return file + TextToBytes(text, plan.codePage).bytes;
}

std::string CfgFileFor(const DictionaryPlan& plan) {
    // A UTF-16 dictionary gets no codepage line; its .dic file starts with the byte order mark
    // instead.
    std::string cfg = plan.codePage == kUtf16CodePage ? "" : "codepage=1251\r\n";
    cfg += plan.language == Language::English ? "morphology=English\r\n" : "morphology=Russian\r\n";
    return cfg;
}

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    // Binary mode keeps the bytes as they were built. Text mode on Windows would turn each "\r\n"
    // into "\r\r\n" and would also damage UTF-16 text.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

void WriteDictionaries(const std::filesystem::path& folder) {
    const ProseVocabulary english = VocabularyOf(kEnglishLines);
    const ProseVocabulary russian = VocabularyOf(kRussianLines);
    std::vector<std::u16string> names;
    // A fixed start, raised by one per plan: every run generates the same files, while the five
    // dictionaries of a language still get different filler entries.
    unsigned seed = 20261218;
    for (const DictionaryPlan& plan : kPlans) {
        const ProseVocabulary& vocabulary = plan.language == Language::English ? english : russian;
        const std::filesystem::path stem = folder / std::filesystem::path(plan.name);
        // replace_extension changes the path it is called on, so each call works on its own copy
        // of stem.
        WriteFile(std::filesystem::path(stem).replace_extension(".dic"),
                  DicFileFor(plan, vocabulary, seed++));
        WriteFile(std::filesystem::path(stem).replace_extension(".cfg"), CfgFileFor(plan));
        names.emplace_back(plan.name);
    }
    // Written last, once names holds all the plans in table order.
    WriteFile(folder / std::filesystem::path(kOrderFileName), OrderFileContents(names));
}

// The cursor on every word's first letter and on its middle one. On a first letter right
// after a space the trailing-space trim leaves nothing to extract, so about half the rests
// are empty; the summary shows the rests with candidates apart.
std::vector<CaptureRequest> RestsOver(std::span<const std::u16string_view> lines) {
    std::vector<CaptureRequest> rests;
    auto add = [&rests](std::u16string_view line, std::size_t position) {
        const auto at = static_cast<std::int32_t>(position);
        // The request owns a copy of the line, and the same offset is passed for both positions.
        rests.push_back({std::u16string(line), at, at});
    };
    for (std::u16string_view line : lines) {
        for (const WordSpan& word : WordsOf(line)) {
            add(line, word.begin);
            // Rounds down: a word at 4 to 9 gives 4 + 5 / 2 = 6. For a one-letter word the middle
            // is the first letter again, and the test keeps that rest from being added twice.
            if (const std::size_t middle = word.begin + (word.end - word.begin) / 2;
                middle != word.begin) {
                add(line, middle);
            }
        }
    }
    return rests;
}

// Returns the number of candidates extracted.
std::size_t RestOnce(const DictionarySet& set, const CaptureRequest& request,
                     std::vector<LookupResult>& results) {
    // The candidate list is new for each rest, so building it is part of the measured time. The
    // results vector comes from the caller and can keep its capacity from one rest to the next.
    CandidateList candidates;
    extractCandidates(request, candidates);
    // Leaves only this rest's results in the vector, which is what lets Survey take an empty one
    // as "nothing found".
    results.clear();
    set.LookupAll(candidates, results);
    return candidates.size();
}

// The dictionary is only pointed to, so the set has to stay loaded and in place while recorded
// calls are replayed. The form is a copy, because the view handed to the observer owns no text.
struct FindCall {
    const Dictionary* dictionary;
    std::u16string form;
};

// Counts every Find and keeps the calls for replaying them bare.
class FindRecorder final : public FindObserver {
public:
    void OnFind(const Dictionary& dictionary, std::u16string_view form) override {
        ++count_;
        calls_.push_back({&dictionary, std::u16string(form)});
    }

    // Reads and resets in one step, so each call returns the Finds made since the one before. The
    // recorded calls are not reset and go on growing over the whole pass.
    std::size_t TakeCount() { return std::exchange(count_, 0); }
    std::vector<FindCall>& Calls() { return calls_; }

private:
    std::size_t count_ = 0;
    std::vector<FindCall> calls_;
};

struct Distribution {
    double mean = 0;
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// Nearest-rank percentile: the result is always a measured value, never an interpolated one. With
// 30 values the median has rank 15, index 14, and the 99th percentile has rank ceil(29.7) = 30,
// the largest. The input must be sorted and non-empty; DistributionOf sees to both.
double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Takes its own copy because it sorts: the caller's times stay in pass order. Without any times
// all four figures are zero.
Distribution DistributionOf(std::vector<double> micros) {
    if (micros.empty()) {
        return {};
    }
    std::sort(micros.begin(), micros.end());
    const double sum = std::accumulate(micros.begin(), micros.end(), 0.0);
    return {sum / static_cast<double>(micros.size()), Percentile(micros, 0.5),
            Percentile(micros, 0.99), micros.back()};
}

// What one rest does, counted in an untimed pass.
struct RestProfile {
    std::size_t candidates = 0;
    std::size_t finds = 0;
    bool found = false;
};

// The data of one language's rests, filled in stages: main sets label and rests, Survey the
// profiles, order and calls, the benchmarks the times, and PrintSummary reads it all. The entries
// of rests, profiles and micros at one index belong to the same rest, and order holds such
// indices. The benchmarks keep a pointer to the suite, so it must not move or die before they have
// run.
struct RestSuite {
    const char* label;
    std::vector<CaptureRequest> rests;
    std::vector<RestProfile> profiles;
    // Rests are taken in a shuffled order, so that neighbouring positions of a line do not
    // follow one another.
    std::vector<std::size_t> order;
    // Per rest, one time for each pass.
    std::vector<std::vector<double>> micros;
    // Every Find of one pass over the rests, in call order.
    std::vector<FindCall> calls;
    // Both averages stay zero when their benchmark does not run, for instance because a filter on
    // the command line leaves it out.
    double findNanos = 0;
    double conversionNanos = 0;

    // Pools all passes of the rests that keep accepts, so a percentile is taken over single
    // timings and not over averages per rest. It reads profiles by the index of micros, so Survey
    // must have filled both.
    template <typename Keep>
    std::vector<double> Times(Keep keep) const {
        std::vector<double> times;
        for (std::size_t i = 0; i < micros.size(); ++i) {
            if (keep(profiles[i])) {
                times.insert(times.end(), micros[i].begin(), micros[i].end());
            }
        }
        return times;
    }

    // Each accepted rest counts once, whatever its number of passes. If none is accepted the mean
    // is 0 rather than a division by zero.
    template <typename Keep>
    double MeanFinds(Keep keep) const {
        std::size_t finds = 0;
        std::size_t counted = 0;
        for (const RestProfile& profile : profiles) {
            if (keep(profile)) {
                finds += profile.finds;
                ++counted;
            }
        }
        return counted == 0 ? 0 : static_cast<double>(finds) / static_cast<double>(counted);
    }
};

bool AnyRest(const RestProfile&) {
    return true;
}
bool RestWithCandidates(const RestProfile& profile) {
    return profile.candidates > 0;
}

void Survey(DictionarySet& set, RestSuite& suite) {
    FindRecorder recorder;
    set.SetFindObserver(&recorder);
    std::vector<LookupResult> results;
    for (const CaptureRequest& request : suite.rests) {
        // The rest has to run before the next line, which collects the Finds it caused and checks
        // its results.
        const std::size_t candidates = RestOnce(set, request, results);
        suite.profiles.push_back({candidates, recorder.TakeCount(), !results.empty()});
    }
    // Detached before any timing, so copying the forms does not count as lookup cost. It is also
    // required because recorder is a local variable and the set would otherwise keep a pointer to
    // a destroyed object.
    set.SetFindObserver(nullptr);
    suite.calls = std::move(recorder.Calls());

    suite.order.resize(suite.rests.size());
    for (std::size_t i = 0; i < suite.order.size(); ++i) {
        suite.order[i] = i;
    }
    // The fixed seed gives the same order in every run, so differences between runs do not come
    // from a different sequence of rests.
    std::shuffle(suite.order.begin(), suite.order.end(), std::mt19937(7));
    suite.micros.assign(suite.rests.size(), {});
    for (std::vector<double>& times : suite.micros) {
        // Room for all passes is set aside here, so the vectors need not grow between two timed
        // rests.
        times.reserve(kTimedPasses);
    }
}

void BM_CursorRest(benchmark::State& state, const DictionarySet* set, RestSuite* suite) {
    std::vector<LookupResult> results;
    std::size_t next = 0;
    for (auto _ : state) {
        const std::size_t rest = suite->order[next];
        // Wraps around at the end of order. With an iteration count of rests times passes, the
        // loop goes through the whole order once per pass.
        next = next + 1 == suite->order.size() ? 0 : next + 1;
        // The clock surrounds the rest alone. Storing the time below falls outside it, though it
        // does count in the time Google Benchmark reports for the loop.
        const Clock::time_point start = Clock::now();
        RestOnce(*set, suite->rests[rest], results);
        const Clock::time_point stop = Clock::now();
        benchmark::DoNotOptimize(results.data());
        suite->micros[rest].push_back(
            std::chrono::duration<double, std::micro>(stop - start).count());
    }
    const Distribution all = DistributionOf(suite->Times(AnyRest));
    state.counters["median_us"] = all.median;
    state.counters["p99_us"] = all.p99;
    state.counters["finds_per_rest"] = suite->MeanFinds(AnyRest);
}

// Google Benchmark calls these with growing iteration counts; the last call is the one kept.
template <typename Call>
double NanosPerCall(benchmark::State& state, const std::vector<FindCall>& calls, Call call) {
    // The calls are replayed in the recorded order, starting over at the end, so the dictionaries
    // and forms follow each other as they did in the survey. The list must not be empty, since the
    // first round reads calls[0].
    std::size_t next = 0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        call(calls[next]);
        next = next + 1 == calls.size() ? 0 : next + 1;
    }
    const Clock::time_point stop = Clock::now();
    return std::chrono::duration<double, std::nano>(stop - start).count() /
           static_cast<double>(state.iterations());
}

// The rests' own Find calls replayed without extraction and morphology.
void BM_BareFind(benchmark::State& state, RestSuite* suite) {
    suite->findNanos = NanosPerCall(state, suite->calls, [](const FindCall& call) {
        // Handing the result to DoNotOptimize keeps the compiler from dropping a Find whose result
        // nobody reads.
        benchmark::DoNotOptimize(call.dictionary->Find(call.form));
    });
}

// The part of those Find calls that turns the form into the headword code page.
void BM_HeadwordConversion(benchmark::State& state, RestSuite* suite) {
    // Lives outside the loop, so its capacity can be used again instead of each call starting with
    // a new string.
    std::string bytes;
    suite->conversionNanos = NanosPerCall(state, suite->calls, [&bytes](const FindCall& call) {
        benchmark::DoNotOptimize(
            TextToBytes(call.form, call.dictionary->Config().headwordCodePage, bytes));
    });
}

// Calls that ask the same dictionary for the same form as the call just before.
double RepeatedShare(const std::vector<FindCall>& calls) {
    // With the calls A "go", A "go", B "go", A "go" only the second one counts, because the last
    // differs in dictionary from the one before it. That makes 1 of 4, or 25%. The first call has
    // no predecessor but is still part of the total.
    std::size_t repeated = 0;
    for (std::size_t i = 1; i < calls.size(); ++i) {
        repeated +=
            calls[i].dictionary == calls[i - 1].dictionary && calls[i].form == calls[i - 1].form;
    }
    return calls.empty() ? 0 : static_cast<double>(repeated) / static_cast<double>(calls.size());
}

void PrintSet(const DictionarySet& set, double generateSeconds, double loadSeconds) {
    std::printf("%zu dictionaries generated in %.1f s, loaded in %.2f s\n", set.Count(),
                generateSeconds, loadSeconds);
    for (std::size_t i = 0; i < set.Count(); ++i) {
        const Dictionary& dictionary = *set.At(i);
        // May be null, in which case the line says "no morphology". The converted strings below
        // are temporaries that last until printf returns, so their c_str pointers stay valid for
        // the call.
        const MorphologyRules* rules = dictionary.Config().morphology;
        std::printf("  %s: %zu entries, code page %d, %s\n", Utf16ToUtf8(dictionary.Name()).c_str(),
                    dictionary.EntryCount(), dictionary.Config().headwordCodePage,
                    rules != nullptr ? Utf16ToUtf8(rules->name()).c_str() : "no morphology");
    }
    std::printf("\n");
}

template <typename Keep>
void PrintRests(const RestSuite& suite, const char* what, Keep keep) {
    const Distribution times = DistributionOf(suite.Times(keep));
    const double finds = suite.MeanFinds(keep);
    const bool met = times.median < kMedianGoalMicros && times.p99 < kP99GoalMicros;
    std::printf("  %-22s median %6.1f us, p99 %6.1f us, max %6.1f us (goal %s)\n", what,
                times.median, times.p99, times.max, met ? "met" : "missed");
    // The average number of Finds times the cost of one, from nanoseconds to microseconds: 20
    // Finds at 500 ns are 10 us. A mean rest of 15 us would then print as 1.50 x, the extra half
    // being extraction, morphology and the rest of the work.
    const double findMicros = finds * suite.findNanos / 1000;
    std::printf("  %-22s mean %6.1f us over %5.1f Find calls", "", times.mean, finds);
    // Zero when the bare Find benchmark did not run or the chosen rests made no Find; the ratio is
    // then left out instead of dividing by zero.
    if (findMicros > 0) {
        std::printf(" = %.2f x the calls' bare cost", times.mean / findMicros);
    }
    std::printf("\n");
}

void PrintSlowestRests(const RestSuite& suite, std::size_t count) {
    std::vector<std::pair<double, std::size_t>> medians;
    for (std::size_t i = 0; i < suite.micros.size(); ++i) {
        // The index travels with the median, so the rest can still be looked up after sorting. A
        // median per rest keeps a single disturbed pass from putting a rest on the list.
        medians.emplace_back(DistributionOf(suite.micros[i]).median, i);
    }
    // Sorting through reverse iterators puts the largest median first.
    std::sort(medians.rbegin(), medians.rend());
    std::printf("  slowest rests (median of their passes):\n");
    for (std::size_t k = 0; k < std::min(count, medians.size()); ++k) {
        const auto [micros, rest] = medians[k];
        CandidateList candidates;
        // The profile holds only the number of candidates, so the texts are extracted again. The
        // last candidate serves as the label, or an empty string if there is none.
        extractCandidates(suite.rests[rest], candidates);
        std::printf("    %6.1f us  \"%s\" at %d: %zu candidates, %zu Find calls\n", micros,
                    Utf16ToUtf8(candidates.empty() ? u"" : candidates.back().text).c_str(),
                    suite.rests[rest].start, candidates.size(), suite.profiles[rest].finds);
    }
}

void PrintSummary(const RestSuite& suite) {
    // Without timings, as when the CursorRest benchmark was filtered out, the suite prints
    // nothing.
    if (suite.Times(AnyRest).empty()) {
        return;
    }
    const auto withCandidates =
        std::count_if(suite.profiles.begin(), suite.profiles.end(), RestWithCandidates);
    const auto found = std::count_if(suite.profiles.begin(), suite.profiles.end(),
                                     [](const RestProfile& profile) { return profile.found; });
    std::printf(
        "%s lines: %zu rests x %d passes; %td extract candidates, %td find something;"
        " goal median < %.0f us, p99 < %.0f us\n",
        suite.label, suite.rests.size(), kTimedPasses, withCandidates, found, kMedianGoalMicros,
        kP99GoalMicros);
    PrintRests(suite, "all rests:", AnyRest);
    PrintRests(suite, "rests with candidates:", RestWithCandidates);
    std::printf(
        "  bare Find, the rests' own calls replayed: %.0f ns, of which %.0f ns convert the"
        " form to the headword code page\n",
        suite.findNanos, suite.conversionNanos);
    std::printf("  %.0f%% of the calls repeat the call just before (same dictionary and form)\n",
                100 * RepeatedShare(suite.calls));
    PrintSlowestRests(suite, 3);
    std::printf("\n");
}

}  // namespace
}  // namespace vokabix

// With --write-dictionaries FOLDER the ten dictionaries are only written there, so that the
// program itself can be timed on the same set.
int main(int argc, char** argv) {
    using namespace vokabix;
    // Handled before Google Benchmark starts up. The files come from the same fixed seeds as in a
    // normal run.
    if (argc == 3 && std::string_view(argv[1]) == "--write-dictionaries") {
        WriteDictionaries(argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    // Declared before set and therefore destroyed after it, so the folder object outlives the
    // dictionaries loaded from it.
    const TempFolder folder;
    const Clock::time_point generating = Clock::now();
    WriteDictionaries(folder.path());
    const Clock::time_point loading = Clock::now();
    DictionarySet set;
    // Loaded once and not again: the benchmarks and the recorded calls hold pointers to the set
    // and its dictionaries.
    set.Load(folder.path(), RealFileSystem(), &MorphologyRegistry::Instance());
    const Clock::time_point loaded = Clock::now();
    PrintSet(set, std::chrono::duration<double>(loading - generating).count(),
             std::chrono::duration<double>(loaded - loading).count());

    // The remaining members start out empty or zero. Both suites live until main returns, which
    // the pointers passed to the benchmarks rely on.
    RestSuite english{"English", RestsOver(kEnglishLines)};
    RestSuite russian{"Russian", RestsOver(kRussianLines)};
    for (RestSuite* suite : {&english, &russian}) {
        // Must come before the benchmarks run, since they read order, micros and calls, which are
        // filled here.
        Survey(set, *suite);
        const std::string label = suite->label;
        // The fixed iteration count replaces the library's automatic one, so the rests get equally
        // many timings. The two benchmarks below leave the count to the library.
        benchmark::RegisterBenchmark(("CursorRest/" + label).c_str(), BM_CursorRest, &set, suite)
            ->Iterations(static_cast<benchmark::IterationCount>(suite->rests.size()) * kTimedPasses)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BareFind/" + label).c_str(), BM_BareFind, suite);
        benchmark::RegisterBenchmark(("HeadwordConversion/" + label).c_str(), BM_HeadwordConversion,
                                     suite);
    }

    // Runs what was registered above. The times reach the summary through the suite pointers, so
    // PrintSummary has to come after this.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n");
    PrintSummary(english);
    PrintSummary(russian);
    return 0;
}
