// Selecting a dictionary of a million entries in the dictionary window (building its entry
// list) and one search as the user types, each beside a baseline measured in the same run:
//   dictionary_window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "diagnostics/stderr_log.h"
#include "dictionaries/dictionary_set.h"
#include "dictionary_generator.h"
#include "files/file_system.h"
#include "text/code_page.h"
#include "windows/dictionary_window_logic.h"

namespace vokabix {
namespace {

// Times selecting a dictionary and searching it through DictionaryWindowLogic, with no real window
// or saving behind it. Setup happens once in main: it writes the generated dictionary to a
// temporary folder, loads it into a DictionarySet and connects the logic to ports that do nothing.
// Google Benchmark passes the benchmark functions only a State, so they reach that shared setup
// through the pointer data, which must be set before the benchmarks run.
constexpr std::size_t kEntries = 1'000'000;
constexpr std::size_t kSampleWords = 4096;

// Controls that do nothing but hold the typed text.
class NoControls final : public DictionaryWindowPorts {
public:
    // BM_Search sets this before each OnSearchTimer call, and SearchText hands it to the logic.
    std::u16string typed;

    bool ShowMessage(std::u16string_view, MessageButtons) override { return false; }
    // Returns a copy, so a call made during OnSearchTimer counts the string copy in the measured
    // time.
    std::u16string SearchText() const override { return typed; }
    void WriteSearchText(std::u16string_view) override {}
    void FocusSearchField() override {}
    void StartSearchTimer() override {}
    void StopSearchTimer() override {}
    void ShowTranslation(std::u16string_view text) override {
        benchmark::DoNotOptimize(text.data());
    }
    std::u16string TranslationViewText() const override { return {}; }
    void SetTranslationEditable(bool) override {}
    void FocusTranslationAtEnd() override {}
    void FocusTranslation() override {}
    void ShowChangeButtonAsSave(bool) override {}
    void SetWordRowCount(std::size_t) override {}
    void SelectWordRow(std::optional<std::size_t>) override {}
    void MarkWordRowFocused(std::size_t) override {}
    void ScrollWordRowToTop(std::size_t) override {}
    void SetCaption(std::u16string_view) override {}
    void SelectDictionaryRow(std::size_t) override {}
};

// The searches change nothing: nothing to write.
class NoSaving final : public DictionaryChanges {
public:
    void Changing() override {}
    void Committed() override {}
    void SaveNow() override {}
};

// Holds the set and the controls that the logic is given. The logic itself is a local of main and
// is only pointed to here, and the benchmarks dereference that pointer without a null check.
struct BenchData {
    GeneratedDictionary generated;
    DictionarySet set;
    NoControls controls;
    DictionaryWindowLogic* logic = nullptr;
};

BenchData* data = nullptr;

void BM_SelectDictionary(benchmark::State& state) {
    for (auto _ : state) {
        data->logic->OnDictionarySelected(0);
        benchmark::DoNotOptimize(data->logic->Entries().Count());
    }
}

// The least any list of a million references costs: copying one that exists.
void BM_Baseline_CopyReferences(benchmark::State& state) {
    // The pointers are only copied, never followed, so null will do. The length comes from the
    // logic's own list, which keeps both figures about the same number of entries.
    const std::vector<const DictEntry*> references(data->logic->Entries().Count(), nullptr);
    for (auto _ : state) {
        // Created and destroyed inside the loop, so each iteration pays for the allocation, the
        // copy and the release.
        std::vector<const DictEntry*> copy(references);
        benchmark::DoNotOptimize(copy.data());
    }
}

const std::vector<std::u16string>& Words(bool present) {
    return present ? data->generated.presentWords : data->generated.absentWords;
}

// What the search timer does: convert, search, select and show the entry.
void BM_Search(benchmark::State& state, bool present) {
    const auto& words = Words(present);
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps around: with 4096 words, iteration 4096 starts again at words[0]. The
        // list must not be empty, because its size is the divisor.
        data->controls.typed = words[i++ % words.size()];
        data->logic->OnSearchTimer();
    }
}

// The same words looked up in the dictionary's own index, as the tooltip does.
void BM_Baseline_Find(benchmark::State& state, bool present) {
    const Dictionary& dictionary = *data->set.At(0);
    const auto& words = Words(present);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dictionary.Find(words[i++ % words.size()]));
    }
}

BENCHMARK(BM_SelectDictionary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_CopyReferences)->Unit(benchmark::kMillisecond);
// The second argument becomes part of the reported name and the third is passed on as the
// parameter present.
BENCHMARK_CAPTURE(BM_Search, present, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, absent, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Baseline_Find, present, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Baseline_Find, absent, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vokabix

int main(int argc, char** argv) {
    using namespace vokabix;
    benchmark::Initialize(&argc, argv);
    // The process id gives runs going on at the same time separate folders.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("vokabix-window-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Declared before the logic and therefore destroyed after it, so the set and controls outlive
    // their user.
    BenchData bench;
    bench.generated = GenerateDictionary(kEntries, kSampleWords);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(folder / "big.dic", std::ios::binary) << bench.generated.sortedFile;
    bench.set.Load(folder, RealFileSystem(), nullptr);
    NoSaving saving;
    StudyList studyList(RealFileSystem(), folder / "StudyList.txt", [] { return std::string(); });
    Settings settings;
    StderrLog log;
    DictionaryWindowLogic logic(bench.set, studyList, settings, bench.controls, saving, log);
    bench.logic = &logic;
    data = &bench;
    logic.OnCreated();
    std::printf("%zu entries\n", logic.Entries().Count());

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes before the deletion of the folder the set was loaded from.
    bench.set.Release();
    std::filesystem::remove_all(folder);
    return 0;
}
