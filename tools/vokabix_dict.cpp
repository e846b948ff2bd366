/*
 * Command line tool that lists, prints, rewrites, imports and reverses dictionaries and turns a
 * study list into Anki notes. RunTool picks the command: import, reverse and study-export get
 * their own arguments untouched, while the others share one option parse, one check of the
 * argument count and one loaded dictionary set. Their handlers then work on that set, which lives
 * in RunTool until they return. Results go to std::cout, failures through ReportError, whose
 * status becomes the tool's.
 */
#include <array>
#include <iostream>

#include "command_line.h"
#include "dictionaries/information_text.h"
#include "dictionary_folder.h"
#include "dictionary_records.h"
#include "diagnostics/failure_reason.h"
#include "files/file_replacement.h"
#include "files/file_system.h"
#include "import_command.h"
#include "morphology/morphology_rules.h"
#include "presentation/study_list.h"
#include "reverse_command.h"
#include "text/code_page.h"
#include "text/utf8.h"
#include "tool_main.h"

namespace vokabix {
namespace {

// Serves only list, dump and normalize; the other commands are dispatched before this table is
// used.
constexpr std::array<OptionSpec, 1> kOptions{kDictsOption};
constexpr std::string_view kUsage =
    "usage: vokabix-dict list [--dicts DIR] | dump [--dicts DIR] NAME | "
    "normalize [--dicts DIR] NAME | import --format FORMAT SOURCE [options] | "
    "reverse SOURCE-NAME --name NAME [options] | study-export STUDY-LIST OUTPUT.tsv";

// Puts the usage after the reason, as in "no command; usage: ...", and returns kExitUsage so that
// callers can return the call itself.
int UsageError(std::string_view reason) {
    return ReportError(kExitUsage, std::string(reason) + "; " + std::string(kUsage));
}

// The initializers follow the field order of DictionaryRecord. Morphology starts as nullopt and is
// filled in only when the configuration has rules, so the pointer is never followed when null.
DictionaryRecord RecordOf(const Dictionary& dictionary) {
    const DictionaryConfig& config = dictionary.Config();
    DictionaryRecord record{dictionary.Name(),          dictionary.Title(false),
                            dictionary.EntryCount(),    config.headwordCodePage,
                            config.translationCodePage, std::nullopt,
                            InformationText(dictionary)};
    if (config.morphology != nullptr) {
        record.morphology = config.morphology->name();
    }
    return record;
}

// Writes one JSON record per line in the set's order. An empty set prints nothing and still
// succeeds.
int List(DictionarySet& set) {
    for (std::size_t i = 0; i < set.Count(); ++i) {
        std::cout << DictionaryRecordJson(RecordOf(*set.At(i))) << '\n';
    }
    return kExitSuccess;
}

// The headword is decoded by the dictionary itself, the translation here with the configured code
// page, since entries hold bytes. The stream is not checked, because RunToolReportingFailures
// reports a failed write to std::cout.
int Dump(const Dictionary& dictionary) {
    const int translationCodePage = dictionary.Config().translationCodePage;
    for (const DictEntry& entry : dictionary) {
        std::cout << EntryRecordJson(dictionary.HeadwordText(entry),
                                     BytesToText(entry.Translation(), translationCodePage))
                  << '\n';
    }
    return kExitSuccess;
}

int Normalize(Dictionary& dictionary) {
    // Saving a file that exists but could not be read would replace its entries with nothing.
    if (dictionary.FileUnread()) {
        return ReportError(kExitFailure, "cannot read " + PathText(dictionary.FilePath()) +
                                             WithReason(dictionary.FileFailureText()));
    }
    // A read-only dictionary is refused before it is marked dirty, so its file stays untouched and
    // the message names the damage.
    if (dictionary.IsReadOnly()) {
        return ReportError(kExitFailure,
                           PathText(dictionary.FilePath()) + " " +
                               std::string(Dictionary::DamageText(dictionary.FileDamage())) +
                               "; it is left as it is");
    }
    // No entry was changed here, so the dictionary is marked dirty to have Close write it out
    // again.
    dictionary.MarkDirty();
    if (!dictionary.Close()) {
        // The reason is asked for right after Close fails, with no other file operation in between
        // that could replace it.
        return ReportError(kExitFailure, "cannot write " + PathText(dictionary.FilePath()) +
                                             WithReason(RealFileSystem().LastFailureText()));
    }
    return kExitSuccess;
}

// The study list as notes for Anki; the list itself is only read.
int ExportStudyList(const std::vector<std::string>& arguments) {
    // The command word is already gone: "study-export list out.tsv" arrives here as two arguments,
    // the list first.
    if (arguments.size() != 2) {
        return UsageError("study-export takes the study list and the file to write");
    }
    const std::filesystem::path list = PathFromArgument(arguments[0]);
    const std::filesystem::path output = PathFromArgument(arguments[1]);
    // A missing list ends with kExitUsage before the output file is touched; a failed write
    // further down gives kExitFailure.
    if (!RealFileSystem().Exists(list)) {
        return ReportError(kExitUsage, "no study list " + PathText(list));
    }
    const StudyFile study = ReadStudyFile(RealFileSystem(), list);
    if (!ReplaceFileContents(RealFileSystem(), output, AnkiNotes(study.entries))) {
        return ReportError(kExitFailure, "cannot write " + PathText(output));
    }
    std::cout << study.entries.size() << " notes\n";
    return kExitSuccess;
}

}  // namespace

std::string_view ToolName() {
    return "vokabix-dict";
}

// Checks every argument before the dictionaries are loaded, so a mistyped command costs no
// reading.
int RunTool(const std::vector<std::string>& arguments) {
    // These two have options of their own.
    if (!arguments.empty() && (arguments.front() == "import" || arguments.front() == "reverse")) {
        // Drops the command word, so "import --format F S" passes on "--format F S". Only the
        // first argument is compared here; list, dump and normalize are looked for among the
        // positionals and may follow --dicts DIR.
        const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
        return arguments.front() == "import" ? RunImportCommand(rest) : RunReverseCommand(rest);
    }
    if (!arguments.empty() && arguments.front() == "study-export") {
        return ExportStudyList({arguments.begin() + 1, arguments.end()});
    }
    const ParsedArguments parsed = ParseArguments(arguments, kOptions);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    const auto& positionals = parsed.positionals;
    if (positionals.empty()) {
        return UsageError("no command");
    }
    const std::string& command = positionals.front();
    const bool takesName = command == "dump" || command == "normalize";
    if (!takesName && command != "list") {
        return UsageError("unknown command " + command);
    }
    // The count includes the command itself: "dump NAME" has two positionals, "list" one.
    if (positionals.size() != (takesName ? 2u : 1u)) {
        return UsageError(takesName ? command + " takes one dictionary name"
                                    : command + " takes no names");
    }

    const auto folder = DictionariesFolder(parsed);
    DictionarySet set;
    if (!LoadDictionaries(set, folder)) {
        return ReportError(kExitUsage, "no dictionaries folder " + PathText(folder));
    }
    if (!takesName) {
        return List(set);
    }
    // The pointer refers into the local set, so it must not be used after RunTool returns.
    Dictionary* dictionary = FindDictionaryNamed(set, Utf8ToUtf16(positionals[1]));
    if (dictionary == nullptr) {
        // An unknown name counts as a wrong argument, kExitUsage, and not as kExitNotFound.
        return ReportError(kExitUsage, "no dictionary named " + positionals[1]);
    }
    return command == "dump" ? Dump(*dictionary) : Normalize(*dictionary);
}

}  // namespace vokabix
