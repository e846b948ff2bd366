// Loading, searching and saving a dictionary of a million entries, each against the
// physical floor of the same job measured in the same run. Loads here reuse the heap of
// the runs before; load_bench times them as fresh processes. The machine is shared, so run
// it repeated and read the medians:
//   dictionary_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "dictionaries/dictionary.h"
#include "dictionary_generator.h"
#include "files/file_system.h"

namespace vokabix {
namespace {

constexpr std::size_t kEntries = 1'000'000;
constexpr std::size_t kSampleWords = 4096;

// Filled once by main and then shared by the benchmarks through the data pointer. The file texts
// stay in memory because the save and fwrite benchmarks write them out again, and loaded is the
// index that BM_Find searches.
struct BenchData {
    std::filesystem::path folder;
    GeneratedDictionary generated;
    std::unique_ptr<Dictionary> loaded;
};

// Points at a local of main. It has to be set before the first LoadDictionary call, which takes
// the folder from it.
BenchData* data = nullptr;

void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and can be loaded straight away. Binary mode keeps the bytes as generated.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
}

// The name goes without its extension: u"sorted" belongs to the sorted.dic that main writes. The
// caller owns the result, so each caller decides whether freeing the index falls inside its
// timing.
std::unique_ptr<Dictionary> LoadDictionary(const char16_t* name) {
    auto dictionary = std::make_unique<Dictionary>();
    dictionary->Load(name, data->folder, RealFileSystem(), nullptr);
    return dictionary;
}

// The least any loader must do: map the file and find every "=" and line end once.
void BM_Floor_MapAndScan(benchmark::State& state) {
    const std::filesystem::path path = data->folder / "sorted.dic";
    for (auto _ : state) {
        const auto mapped = RealFileSystem().MapReadOnly(path);
        const std::string_view bytes = mapped->Bytes();
        const char* position = bytes.data();
        const char* const end = bytes.data() + bytes.size();
        std::size_t lines = 0;
        // Counts pairs of "=" and line end, not plain lines: a line without "=" is passed over,
        // because the search runs on to the next "=". For "a=b\r\nc=d\r\n" the count is 2, and a
        // last entry with no line end is not counted.
        while (position < end) {
            const void* equals = std::memchr(position, '=', end - position);
            if (equals == nullptr) {
                break;
            }
            // Starts at the "=" just found, so the bytes of the headword are not looked at twice.
            const void* lineFeed =
                std::memchr(equals, '\n', end - static_cast<const char*>(equals));
            if (lineFeed == nullptr) {
                break;
            }
            position = static_cast<const char*>(lineFeed) + 1;
            ++lines;
        }
        // Without a use of the count the compiler could drop the whole scan.
        benchmark::DoNotOptimize(lines);
    }
}

void BM_Load(benchmark::State& state, const char16_t* name) {
    for (auto _ : state) {
        auto dictionary = LoadDictionary(name);
        benchmark::DoNotOptimize(dictionary->EntryCount());
        // Freeing a million entries is not part of loading, so the clock stands still while the
        // index is destroyed.
        state.PauseTiming();
        dictionary.reset();
        state.ResumeTiming();
    }
}

// The process's anonymous resident memory, in bytes: heap and the index's own pages
// (whole large pages where the system gave them), the mapped file excluded.
std::size_t ResidentAnonymousBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0) {
            // The label is 8 characters long. stoull skips the blanks after it and stops before
            // the unit, and the kernel counts in units of 1024 bytes: "RssAnon: 2048 kB" gives
            // 2,097,152.
            return std::stoull(line.substr(8)) * 1024;
        }
    }
    // Reached when the status has no such line. Both readings are then 0, and so is the counter
    // made from them.
    return 0;
}

// Memory in use after loading, mapped file excluded: index nodes and their allocator
// overhead, and what the last large page of each pool holds unused.
void BM_IndexMemory(benchmark::State& state, const char16_t* name) {
    for (auto _ : state) {
        // Hands free heap pages back to the system first. Pages left by earlier benchmarks would
        // otherwise count in the first reading, be reused by the load, and make the index look
        // smaller than it is.
        malloc_trim(0);
        const std::size_t before = ResidentAnonymousBytes();
        auto dictionary = LoadDictionary(name);
        // The load's temporary buffers are freed, but the heap may still hold their pages.
        malloc_trim(0);
        const std::size_t after = ResidentAnonymousBytes();
        // The dictionary must still be alive at the second reading. Growth of 64,000,000 bytes
        // over 1,000,000 entries would be reported as 64.
        state.counters["resident_bytes_per_entry"] =
            static_cast<double>(after - before) / static_cast<double>(dictionary->EntryCount());
        // Shown beside the measured figure, so that what is paid beyond the bare entry can be read
        // off.
        state.counters["entry_bytes"] = sizeof(DictEntry);
        state.PauseTiming();
        dictionary.reset();
        state.ResumeTiming();
    }
}

void BM_Find(benchmark::State& state, bool present) {
    // The sample words were drawn at random, so successive lookups go to scattered places of the
    // index and do not walk along it.
    const auto& words = present ? data->generated.presentWords : data->generated.absentWords;
    const Dictionary& dictionary = *data->loaded;
    std::size_t next = 0;
    benchmark::IterationCount found = 0;
    for (auto _ : state) {
        // Counting the hits makes use of each result and gives the check after the loop its
        // number.
        found += dictionary.Find(words[next]) != nullptr ? 1 : 0;
        next = (next + 1) % words.size();
    }
    // Each lookup of a present word must hit and none of an absent one may: after 5000 iterations
    // found has to be 5000 or 0. Other counts mean the time belongs to the wrong kind of lookup.
    if (present ? found != state.iterations() : found != 0) {
        state.SkipWithError("Find gave the wrong answer");
    }
}

// Times Close alone. Each iteration loads the file again with the clock stopped, since the
// dictionary of the iteration before has been closed, and the file it loads already carries that
// iteration's change.
void BM_Save_AfterOneChange(benchmark::State& state) {
    // Written afresh on each call, so that changes saved by an earlier repetition are not carried
    // over.
    WriteFile(data->folder / "save.dic", data->generated.sortedFile);
    const std::u16string& word = data->generated.presentWords.front();
    int change = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dictionary = LoadDictionary(u"save");
        // A new text each time: an unchanged translation would leave nothing to save.
        dictionary->SetTranslation(*dictionary->Find(word), "changed " + std::to_string(++change));
        // With no change pending, Close would have nothing to write and its time would say nothing
        // about saving.
        if (!dictionary->IsDirty()) {
            state.SkipWithError("nothing to save");
        }
        state.ResumeTiming();
        if (!dictionary->Close()) {
            state.SkipWithError("save failed");
        }
    }
}

void WriteWithFwrite(const std::filesystem::path& path, const std::string& contents, bool sync) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(contents.data(), 1, contents.size(), file);
    if (sync) {
        // The order matters: fsync covers just what the kernel has been given, so the bytes still
        // in the stream's own buffer must be flushed first. Without sync the time may end with the
        // data in the page cache, not yet on the disk.
        std::fflush(file);
        ::fsync(::fileno(file));
    }
    std::fclose(file);
}

void BM_Floor_Fwrite(benchmark::State& state, bool sync) {
    const std::filesystem::path path = data->folder / "fwrite.dic";
    for (auto _ : state) {
        WriteWithFwrite(path, data->generated.sortedFile, sync);
    }
}

BENCHMARK(BM_Floor_MapAndScan)->Unit(benchmark::kMillisecond);
// The second argument becomes part of the name, here "BM_Load/sorted". RatioReporter looks figures
// up by these names, so renaming a case silently removes its ratio line.
BENCHMARK_CAPTURE(BM_Load, sorted, u"sorted")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, shuffled, u"shuffled")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, utf16_sorted, u"utf16-sorted")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, utf16_shuffled, u"utf16-shuffled")->Unit(benchmark::kMillisecond);
// One iteration is enough, because the counters are assigned anew in each one and not summed.
BENCHMARK_CAPTURE(BM_IndexMemory, shuffled, u"shuffled")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_IndexMemory, utf16_shuffled, u"utf16-shuffled")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Find, present, true);
BENCHMARK_CAPTURE(BM_Find, absent, false);
BENCHMARK(BM_Save_AfterOneChange)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor_Fwrite, plain, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor_Fwrite, fsync, true)->Unit(benchmark::kMillisecond);

// Prints each measurement against its floor once the medians are in.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Plain runs pass, so there is a figure without repetitions too. Of the aggregates the
            // median alone is kept, and as it is reported after the single runs it overwrites
            // their entry.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") {
                continue;
            }
            // The reported time is in the benchmark's own unit, so it is brought to seconds before
            // figures are compared: 250 ms is 250 / 1000 = 0.25. The function name leaves out
            // suffixes such as the iteration count.
            seconds_[run.run_name.function_name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::cout << "\nRatios (medians where repeated):\n";
        Ratio("load sorted / map+memchr floor", "BM_Load/sorted", "BM_Floor_MapAndScan");
        Ratio("load shuffled / map+memchr floor", "BM_Load/shuffled", "BM_Floor_MapAndScan");
        Ratio("load UTF-16 sorted / 1251 sorted", "BM_Load/utf16_sorted", "BM_Load/sorted");
        Ratio("load UTF-16 shuffled / UTF-16 sorted", "BM_Load/utf16_shuffled",
              "BM_Load/utf16_sorted");
        Ratio("save after one change / one fwrite", "BM_Save_AfterOneChange",
              "BM_Floor_Fwrite/plain");
        Ratio("save after one change / one fwrite + fsync", "BM_Save_AfterOneChange",
              "BM_Floor_Fwrite/fsync");
    }

private:
    // Prints nothing when either figure is missing, for example because a filter left that
    // benchmark out, or when the divisor is zero. With 0.25 s measured against 0.1 s the line ends
    // in 2.50x.
    void Ratio(const char* label, const std::string& measured, const std::string& floor) const {
        const auto a = seconds_.find(measured);
        const auto b = seconds_.find(floor);
        if (a != seconds_.end() && b != seconds_.end() && b->second > 0) {
            std::printf("  %-45s %6.2fx\n", label, a->second / b->second);
        }
    }

    // Seconds by benchmark name, such as "BM_Load/sorted".
    std::map<std::string, double> seconds_;
};

}  // namespace
}  // namespace vokabix

int main(int argc, char** argv) {
    using namespace vokabix;
    benchmark::Initialize(&argc, argv);
    BenchData bench;
    // The process number in the name keeps two runs at the same time out of each other's files.
    bench.folder = std::filesystem::temp_directory_path() /
                   ("vokabix-dictionary-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(bench.folder);
    bench.generated = GenerateDictionary(kEntries, kSampleWords);
    WriteFile(bench.folder / "sorted.dic", bench.generated.sortedFile);
    WriteFile(bench.folder / "shuffled.dic", bench.generated.shuffledFile);
    WriteFile(bench.folder / "utf16-sorted.dic", Utf16File(bench.generated.sortedFile));
    WriteFile(bench.folder / "utf16-shuffled.dic", Utf16File(bench.generated.shuffledFile));
    std::printf("%zu entries, %.1f MB\n", kEntries,
                static_cast<double>(bench.generated.sortedFile.size()) / 1e6);
    // Must come before the next line, as LoadDictionary reads the folder through this pointer.
    data = &bench;
    bench.loaded = LoadDictionary(u"sorted");

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The dictionary is let go before the folder it was loaded from is deleted.
    bench.loaded.reset();
    std::filesystem::remove_all(bench.folder);
    return 0;
}
