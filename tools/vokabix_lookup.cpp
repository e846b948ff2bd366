/*
 * Looks up one text, or each line of standard input, in the loaded dictionaries and prints the
 * results as text or JSON. RunTool checks the arguments, loads the set with an optional index
 * cache and hands it to a Looker, which turns a capture request into candidates, looks them up and
 * formats the answer. When tracing, the set reports each form it tries to a recorder owned by the
 * Looker, so the set must outlive the Looker, and an answer must be formatted before the next
 * lookup starts.
 */
#include <array>
#include <iostream>
#include <optional>

#include "command_line.h"
#include "dictionaries/find_observer.h"
#include "dictionaries/index_cache.h"
#include "dictionary_folder.h"
#include "files/file_system.h"
#include "index_cache_place.h"
#include "lookup/word_extraction.h"
#include "lookup_report.h"
#include "text/code_page.h"
#include "text/utf8.h"
#include "tool_main.h"

#ifdef _WIN32
#include "show_tip_win.h"
#endif

namespace vokabix {
namespace {

// The number is how many values the option takes. Code below relies on it when it reads
// Values("--range")[1] without checking the size.
constexpr std::array<OptionSpec, 10> kOptions{{kDictsOption,
                                               {"--json", 0},
                                               {"--trace", 0},
                                               {"--at", 1},
                                               {"--range", 2},
                                               {"--show", 0},
                                               {"--rules-only", 0},
                                               {"--batch", 0},
                                               {"--index-cache", 1},
                                               {"--no-index-cache", 0}}};
constexpr std::string_view kUsage =
    "usage: vokabix-lookup [--dicts DIR] [--index-cache DIR | --no-index-cache] [--json] "
    "[--trace] [--show] [--rules-only] [--at POS | --range START END] (TEXT | --batch)";

int UsageError(std::string_view reason) {
    return ReportError(kExitUsage, std::string(reason) + "; " + std::string(kUsage));
}

// Gathers the forms tried for one text in the order they are reported. Each form is copied into a
// string, as the view passed in need not stay valid after the call.
class TraceRecorder final : public FindObserver {
public:
    void OnFind(const Dictionary& dictionary, std::u16string_view form, LookupStep step) override {
        tried_.push_back({dictionary.Name(), std::u16string(form), step, false});
    }
    void OnRepeatedFind(const Dictionary& dictionary, std::u16string_view form,
                        LookupStep step) override {
        // The last field alone tells a repeated find from a first one.
        tried_.push_back({dictionary.Name(), std::u16string(form), step, true});
    }
    const std::vector<TriedForm>& Tried() const { return tried_; }
    void Clear() { tried_.clear(); }

private:
    std::vector<TriedForm> tried_;
};

// An offset into the text, in UTF-16 code units; none when it is no number or lies
// beyond the text, where extraction must never read.
std::optional<std::int32_t> Offset(const std::string& argument, std::size_t textLength) {
    const auto offset = ParseCount(argument);
    // The text's length itself is allowed, as the position after the last unit: for "Haus" 4
    // passes and 5 does not. A character outside the Basic Multilingual Plane counts as two.
    if (!offset || static_cast<std::size_t>(*offset) > textLength) {
        return std::nullopt;
    }
    return offset;
}

// The bare position 0 without --at or --range: what selection translation asks.
std::optional<CaptureRequest> RequestOf(const ParsedArguments& parsed, std::u16string text,
                                        std::string& error) {
    CaptureRequest request{std::move(text), 0, 0};
    // Measured on request.text, because text has been moved from by now.
    const auto length = request.text.size();
    if (parsed.Has("--at")) {
        const auto at = Offset(parsed.Values("--at")[0], length);
        if (!at) {
            error = "POS must be a number from 0 to the text's length";
            return std::nullopt;
        }
        // A position is a range of no length: --at 3 gives start 3 and end 3.
        request.start = request.end = *at;
    } else if (parsed.Has("--range")) {
        const auto start = Offset(parsed.Values("--range")[0], length);
        const auto end = Offset(parsed.Values("--range")[1], length);
        // Equal ends are accepted; only START after END is refused. Offset has already held both
        // within the text.
        if (!start || !end || *start > *end) {
            error =
                "START and END must be numbers from 0 to the text's length, START not after END";
            return std::nullopt;
        }
        request.start = *start;
        request.end = *end;
    }
    return request;
}

// Turns each result into readable fields, keeping the order. It follows the results' dictionary
// and entry pointers, so it has to run while the set is loaded.
std::vector<FoundTranslation> Translations(const std::vector<LookupResult>& results) {
    std::vector<FoundTranslation> found;
    for (const LookupResult& result : results) {
        const Dictionary& dictionary = *result.dictionary;
        found.push_back(
            {dictionary.Name(), dictionary.Title(false), dictionary.HeadwordText(*result.entry),
             BytesToText(result.entry->Translation(), dictionary.Config().translationCodePage),
             result.step});
    }
    return found;
}

// The trace comes before the answer. A null tried means tracing is off; an empty list adds nothing
// either.
void AppendText(std::string& out, const CandidateList& candidates,
                const std::vector<TriedForm>* tried, const std::vector<FoundTranslation>& found) {
    if (tried) {
        for (const TriedForm& form : *tried) {
            out += TraceLine(form);
        }
    }
    out += LookupText(candidates, found);
}

// One text looked up in the loaded set, as the options ask.
struct Lookup {
    CandidateList candidates;
    std::vector<FoundTranslation> found;

    // A lookup without any translation is kExitNotFound, which a single lookup returns from the
    // tool and a batch hands to Append for each line.
    int Status() const { return found.empty() ? kExitNotFound : kExitSuccess; }
};

// Keeps references to the set and the parsed arguments, so both must outlive it. It acts as the
// set's only observer user: while tracing, the set holds the address of recorder_, which is why
// copying is deleted.
class Looker {
public:
    Looker(DictionarySet& set, const ParsedArguments& parsed)
        : set_(set),
          parsed_(parsed),
          trace_(parsed.Has("--trace")),
          json_(parsed.Has("--json")),
          variants_(parsed.Has("--rules-only") ? VariantUse::RulesOnly : VariantUse::WithVariants) {
        if (trace_) {
            set_.SetFindObserver(&recorder_);
        }
    }
    // The set lives on after the Looker, so the observer is taken away before recorder_ is
    // destroyed. Without tracing this merely sets null.
    ~Looker() { set_.SetFindObserver(nullptr); }
    Looker(const Looker&) = delete;
    Looker& operator=(const Looker&) = delete;

    // Clears the recorder first, so the trace covers this text alone. The returned Lookup does not
    // contain the trace; Append reads it from the recorder, so print a lookup before calling Find
    // again.
    Lookup Find(const CaptureRequest& request) {
        recorder_.Clear();
        Lookup lookup;
        extractCandidates(request, lookup.candidates);
        results_.clear();
        set_.LookupAll(lookup.candidates, results_, variants_);
        lookup.found = Translations(results_);
        return lookup;
    }

    // A single lookup passes no status, since the exit status tells it; batch answers carry their
    // own.
    void Print(const Lookup& lookup, std::optional<int> status) const {
        std::string out;
        Append(out, lookup, status);
        std::cout << out;
    }

    // Each line of standard input looked up on its own. The answers gather in one piece of
    // output, written whenever no further line waits, so that a program feeding one word
    // at a time gets it at once, and a file's lines cost no write each.
    void RunBatch() {
        // Compared after a whole answer is added, so one piece may run past 65536 bytes, but
        // answers do not pile up without limit while input keeps coming.
        constexpr std::size_t kWriteAt = 64 * 1024;
        std::string line;
        std::string out;
        while (std::getline(std::cin, line)) {
            // Lines ending in CR LF keep the CR after getline; without this "Haus\r" would be
            // looked up instead of "Haus". An empty line is still looked up, so each input line
            // gets an answer.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            std::string error;
            // --at and --range apply to every line anew. With --at 10 a line of four letters gets
            // an error as its answer, and the batch goes on.
            const auto request = RequestOf(parsed_, Utf8ToUtf16(line), error);
            if (!request) {
                AppendLineError(out, error);
            } else {
                const Lookup lookup = Find(*request);
                Append(out, lookup, lookup.Status());
                // In text form an empty line closes each answer, as AppendLineError does too; in
                // JSON the line break from Append is enough.
                if (!json_) {
                    out += '\n';
                }
            }
            // Looks only at what can be had without blocking; zero or a negative answer counts as
            // nothing waiting. This relies on RunTool having switched off sync_with_stdio.
            const bool waiting = std::cin.rdbuf()->in_avail() > 0;
            if (!waiting || out.size() >= kWriteAt) {
                std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
                out.clear();
                // A piece written only for its size is not flushed, as more answers follow; before
                // a read that may block, the reader must have everything.
                if (!waiting) {
                    std::cout.flush();
                }
            }
        }
        // Writes what is left when reading stops; after a final flush this is zero bytes.
        std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    }

private:
    void Append(std::string& out, const Lookup& lookup, std::optional<int> status) const {
        // Points at the recorder's own list, which the next Find clears.
        const auto* tried = trace_ ? &recorder_.Tried() : nullptr;
        if (json_) {
            out += LookupJson(lookup.candidates, tried, lookup.found, status);
            out += '\n';
        } else {
            AppendText(out, lookup.candidates, tried, lookup.found);
        }
    }

    // Gives a line that could not be looked up an answer in the same framing as the others, so a
    // reader can still match answers to lines.
    void AppendLineError(std::string& out, std::string_view error) const {
        if (json_) {
            out += LookupErrorJson(kExitUsage, error);
            out += '\n';
        } else {
            out.append(error).append("\n\n");
        }
    }

    DictionarySet& set_;
    const ParsedArguments& parsed_;
    const bool trace_;
    const bool json_;
    const VariantUse variants_;
    // Filled only when trace_ is set, as it is otherwise not registered with the set.
    TraceRecorder recorder_;
    // A member rather than a local, so a batch can reuse its memory; Find empties it before each
    // lookup.
    std::vector<LookupResult> results_;
};

// The options that exclude each other or TEXT; empty when they are well formed.
std::string ArgumentsError(const ParsedArguments& parsed) {
    // Comes first, because the checks below mean little when the arguments could not be parsed.
    if (!parsed.error.empty()) {
        return parsed.error;
    }
#ifndef _WIN32
    if (parsed.Has("--show")) {
        return "--show needs Windows";
    }
#endif
    if (parsed.Has("--batch")) {
        if (parsed.Has("--show")) {
            return "--batch and --show exclude each other";
        }
        if (!parsed.positionals.empty()) {
            return "--batch reads its texts from standard input, not TEXT";
        }
    } else if (parsed.positionals.size() != 1) {
        // An unquoted text of two words arrives as two positionals and is refused instead of being
        // joined.
        return parsed.positionals.empty() ? "no TEXT" : "more than one TEXT";
    }
    if (parsed.Has("--at") && parsed.Has("--range")) {
        return "--at and --range exclude each other";
    }
    if (parsed.Has("--index-cache") && parsed.Has("--no-index-cache")) {
        return "--index-cache and --no-index-cache exclude each other";
    }
    return {};
}

// The index cache the options name, made when missing; none when switched off or when the
// folder cannot be made (said on stderr: the lookup goes on without it).
std::optional<IndexCache> IndexCacheOf(const ParsedArguments& parsed) {
    if (parsed.Has("--no-index-cache")) {
        return std::nullopt;
    }
    // A folder named by the user wins over the default one. If there is no default either, the
    // lookup runs without a cache and without a warning.
    const auto folder = parsed.Has("--index-cache")
                            ? std::optional(PathFromArgument(parsed.Values("--index-cache")[0]))
                            : DefaultIndexCacheFolder();
    if (!folder) {
        return std::nullopt;
    }
    std::error_code error;
    // The overload with an error code does not throw, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(*folder, error);
    if (error) {
        std::cerr << ToolName() << ": warning: cannot make the index cache folder "
                  << PathText(*folder) << ": " << error.message() << '\n';
        return std::nullopt;
    }
    // Builds the cache directly inside the optional, so it need not be moved or copied.
    return std::optional<IndexCache>(std::in_place, RealFileSystem(), *folder, ReadFileStamp);
}

}  // namespace

std::string_view ToolName() {
    return "vokabix-lookup";
}

// Streams are set up before any input or output, then arguments and positions are checked, and
// only then are dictionaries read. A wrong option therefore fails fast with kExitUsage.
int RunTool(const std::vector<std::string>& arguments) {
    // Streams of their own, not C's: then standard input shows what it holds, and a batch
    // writes when no line waits instead of after every line.
    std::ios::sync_with_stdio(false);
    const ParsedArguments parsed = ParseArguments(arguments, kOptions);
    if (const std::string error = ArgumentsError(parsed); !error.empty()) {
        return UsageError(error);
    }
    // Stays empty for a batch, and that is what selects RunBatch below; a single text always has a
    // request by then.
    std::optional<CaptureRequest> request;
    if (!parsed.Has("--batch")) {
        std::string error;
        request = RequestOf(parsed, Utf8ToUtf16(parsed.positionals[0]), error);
        if (!request) {
            return UsageError(error);
        }
    }

    const auto folder = DictionariesFolder(parsed);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return ReportError(kExitUsage, "no dictionaries folder " + PathText(folder));
    }
    // Declared before the set and so destroyed after it, since loading gets only a plain pointer
    // to it, null when there is no cache.
    auto indexCache = IndexCacheOf(parsed);
    DictionarySet set;
    LoadDictionaries(set, folder, indexCache ? &*indexCache : nullptr);
    Looker looker(set, parsed);
    if (!request) {
        looker.RunBatch();
        // A batch succeeds even when lines found nothing or had errors; in JSON each line's status
        // is in its answer.
        return kExitSuccess;
    }
    const Lookup lookup = looker.Find(*request);
    looker.Print(lookup, std::nullopt);
#ifdef _WIN32
    if (parsed.Has("--show")) {
        // The output is buffered, so it is sent before the tip holds the program until a key is
        // pressed.
        std::cout.flush();
        if (!ShowTipUntilKey(set, lookup.candidates, parsed.Has("--rules-only"))) {
            return ReportError(kExitFailure, "cannot show the tooltip");
        }
    }
#endif
    return lookup.Status();
}

}  // namespace vokabix
