// Each importer on the hostile inputs that once took quadratic time, at doubling sizes:
// the time per run must grow like the input (ratio about 2 from one size to the next).
// The machine is shared, so run it repeated and compare the medians:
//   import_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The fitted complexity (BigO, RMS) of each case is printed at its end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/file_system.h"
#include "import/dictionary_builder.h"
#include "import/import_test_support.h"
#include "import/source_format.h"
#include "temp_folder.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

constexpr std::int64_t kSmallest = 1 << 14;
constexpr std::int64_t kLargest = 1 << 18;

// Writes the source for a size, returns the file the import is given.
using SourceWriter =
    std::function<std::filesystem::path(const std::filesystem::path&, std::size_t)>;

void RunImport(benchmark::State& state, SourceFormat format, const SourceWriter& write) {
    const TempFolder folder;
    const std::size_t size = static_cast<std::size_t>(state.range(0));
    const std::filesystem::path source = write(folder.path(), size);
    for (auto _ : state) {
        DictionaryBuilder builder(kUtf16CodePage);
        const ImportStatus status = ReadSource(format, source, RealFileSystem(), builder);
        if (status) {
            state.SkipWithError(status->message.c_str());
            return;
        }
        benchmark::DoNotOptimize(builder.EntryCount());
    }
    state.SetComplexityN(state.range(0));
}

std::filesystem::path WriteDsl(const std::filesystem::path& folder, const std::string& text) {
    const std::filesystem::path file = folder / "hostile.dsl";
    WriteBytes(file, "#NAME \"Hostile\"\n" + text);
    return file;
}

// A body line of "[" that no "]" closes.
void BM_DslUnclosedBodyTag(benchmark::State& state) {
    RunImport(state, SourceFormat::Dsl, [](const std::filesystem::path& folder, std::size_t n) {
        return WriteDsl(folder, "word\n\t" + std::string(n, '[') + "\n");
    });
}

// A heading line of "[" that no "]" closes.
void BM_DslUnclosedHeadingTag(benchmark::State& state) {
    RunImport(state, SourceFormat::Dsl, [](const std::filesystem::path& folder, std::size_t n) {
        std::string heading(1, 'w');
        heading.append(n, '[');
        return WriteDsl(folder, heading + "\n\tarticle\n");
    });
}

// One headword on many lines, each with a translation of its own: every line merges.
void BM_TsvRepeatedHeadword(benchmark::State& state) {
    RunImport(state, SourceFormat::Tsv, [](const std::filesystem::path& folder, std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n / 16; ++i) {
            text += "word\tsense " + std::to_string(i) + "\n";
        }
        const std::filesystem::path file = folder / "hostile.tsv";
        WriteBytes(file, text);
        return file;
    });
}

// A dictd article that starts with its whole, long headword.
void BM_DictdArticleStartsWithHeadword(benchmark::State& state) {
    RunImport(state, SourceFormat::Dictd, [](const std::filesystem::path& folder, std::size_t n) {
        const std::string headword(n, 'a');
        const std::string article = headword + "\n   translation\n";
        WriteBytes(folder / "hostile.dict", article);
        WriteBytes(folder / "hostile.index",
                   headword + "\tA\t" + Base64Number(article.size()) + "\n");
        return folder / "hostile.index";
    });
}

// An XDXF key made of many optional parts.
void BM_XdxfKeyOfManyOptionalParts(benchmark::State& state) {
    RunImport(state, SourceFormat::Xdxf, [](const std::filesystem::path& folder, std::size_t n) {
        std::string key;
        while (key.size() < n) {
            key += "a<opt>b</opt>";
        }
        const std::filesystem::path file = folder / "hostile.xdxf";
        WriteBytes(file, "<xdxf lang_from=\"ENG\"><ar><k>" + key + "</k>translation</ar></xdxf>");
        return file;
    });
}

// A StarDict HTML article of nothing but "&".
void BM_StardictHtmlArticleOfAmpersands(benchmark::State& state) {
    RunImport(
        state, SourceFormat::Stardict, [](const std::filesystem::path& folder, std::size_t n) {
            const std::string article(n, '&');
            WriteBytes(folder / "hostile.dict", article);
            WriteBytes(folder / "hostile.idx",
                       std::string("word") + '\0' + BigEndian32(0) + BigEndian32(article.size()));
            WriteBytes(folder / "hostile.ifo",
                       "StarDict's dict ifo file\nversion=2.4.2\nbookname=Hostile\n"
                       "wordcount=1\nsametypesequence=h\n");
            return folder / "hostile.ifo";
        });
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(2)
        ->Range(kSmallest, kLargest)
        ->Complexity()
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_DslUnclosedBodyTag)->Apply(Sizes);
BENCHMARK(BM_DslUnclosedHeadingTag)->Apply(Sizes);
BENCHMARK(BM_TsvRepeatedHeadword)->Apply(Sizes);
BENCHMARK(BM_DictdArticleStartsWithHeadword)->Apply(Sizes);
BENCHMARK(BM_XdxfKeyOfManyOptionalParts)->Apply(Sizes);
BENCHMARK(BM_StardictHtmlArticleOfAmpersands)->Apply(Sizes);

}  // namespace
}  // namespace vokabix

BENCHMARK_MAIN();
