#include <array>
#include <iostream>
#include <optional>

#include "command_line.h"
#include "dictionaries/find_observer.h"
#include "dictionary_folder.h"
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

constexpr std::array<OptionSpec, 7> kOptions{{kDictsOption,
                                              {"--json", 0},
                                              {"--trace", 0},
                                              {"--at", 1},
                                              {"--range", 2},
                                              {"--show", 0},
                                              {"--rules-only", 0}}};
constexpr std::string_view kUsage =
    "usage: vokabix-lookup [--dicts DIR] [--json] [--trace] [--show] [--rules-only] "
    "[--at POS | --range START END] TEXT";

int UsageError(std::string_view reason) {
    return ReportError(kExitUsage, std::string(reason) + "; " + std::string(kUsage));
}

class TraceRecorder final : public FindObserver {
public:
    void OnFind(const Dictionary& dictionary, std::u16string_view form, LookupStep step) override {
        tried_.push_back({dictionary.Name(), std::u16string(form), step, false});
    }
    void OnRepeatedFind(const Dictionary& dictionary, std::u16string_view form,
                        LookupStep step) override {
        tried_.push_back({dictionary.Name(), std::u16string(form), step, true});
    }
    const std::vector<TriedForm>& Tried() const { return tried_; }

private:
    std::vector<TriedForm> tried_;
};

// An offset into the text, in UTF-16 code units; none when it is no number or lies
// beyond the text, where extraction must never read.
std::optional<std::int32_t> Offset(const std::string& argument, std::size_t textLength) {
    const auto offset = ParseCount(argument);
    if (!offset || static_cast<std::size_t>(*offset) > textLength) {
        return std::nullopt;
    }
    return offset;
}

// The bare position 0 without --at or --range: what selection translation asks.
std::optional<CaptureRequest> RequestOf(const ParsedArguments& parsed, std::u16string text,
                                        std::string& error) {
    CaptureRequest request{std::move(text), 0, 0};
    const auto length = request.text.size();
    if (parsed.Has("--at")) {
        const auto at = Offset(parsed.Values("--at")[0], length);
        if (!at) {
            error = "POS must be a number from 0 to the text's length";
            return std::nullopt;
        }
        request.start = request.end = *at;
    } else if (parsed.Has("--range")) {
        const auto start = Offset(parsed.Values("--range")[0], length);
        const auto end = Offset(parsed.Values("--range")[1], length);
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

std::vector<FoundTranslation> Translations(const std::vector<LookupResult>& results) {
    std::vector<FoundTranslation> found;
    for (const auto& [entry, dictionary, step] : results) {
        found.push_back(
            {dictionary->Name(), dictionary->Title(false), dictionary->HeadwordText(*entry),
             BytesToText(entry->Translation(), dictionary->Config().translationCodePage), step});
    }
    return found;
}

void PrintText(const CandidateList& candidates, const std::vector<TriedForm>* tried,
               const std::vector<FoundTranslation>& found) {
    if (tried) {
        for (const TriedForm& form : *tried) {
            std::cout << TraceLine(form);
        }
    }
    std::cout << LookupText(candidates, found);
}

}  // namespace

std::string_view ToolName() {
    return "vokabix-lookup";
}

int RunTool(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, kOptions);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
#ifndef _WIN32
    if (parsed.Has("--show")) {
        return UsageError("--show needs Windows");
    }
#endif
    if (parsed.positionals.size() != 1) {
        return UsageError(parsed.positionals.empty() ? "no TEXT" : "more than one TEXT");
    }
    if (parsed.Has("--at") && parsed.Has("--range")) {
        return UsageError("--at and --range exclude each other");
    }
    std::string error;
    const auto request = RequestOf(parsed, Utf8ToUtf16(parsed.positionals[0]), error);
    if (!request) {
        return UsageError(error);
    }

    const auto folder = DictionariesFolder(parsed);
    DictionarySet set;
    if (!LoadDictionaries(set, folder)) {
        return ReportError(kExitUsage, "no dictionaries folder " + PathText(folder));
    }
    TraceRecorder recorder;
    const bool trace = parsed.Has("--trace");
    if (trace) {
        set.SetFindObserver(&recorder);
    }

    CandidateList candidates;
    extractCandidates(*request, candidates);
    std::vector<LookupResult> results;
    set.LookupAll(candidates, results,
                  parsed.Has("--rules-only") ? VariantUse::RulesOnly : VariantUse::WithVariants);
    set.SetFindObserver(nullptr);

    const auto found = Translations(results);
    const auto* tried = trace ? &recorder.Tried() : nullptr;
    if (parsed.Has("--json")) {
        std::cout << LookupJson(candidates, tried, found) << '\n';
    } else {
        PrintText(candidates, tried, found);
    }
#ifdef _WIN32
    if (parsed.Has("--show")) {
        std::cout.flush();
        if (!ShowTipUntilKey(set, candidates, parsed.Has("--rules-only"))) {
            return ReportError(kExitFailure, "cannot show the tooltip");
        }
    }
#endif
    return found.empty() ? kExitNotFound : kExitSuccess;
}

}  // namespace vokabix
