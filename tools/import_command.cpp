/*
 * Turns the arguments of the import command into one ImportDictionary call and a report on the
 * console. RunImportCommand parses the arguments, settles the format and source, and lets
 * ParseOutputOptions check where the result goes; only then does it deal with an interrupted
 * replacement in that folder and start the import. Bad arguments end with kExitUsage before that
 * point, a failed import with kExitFailure. ParseOutputOptions and PrintImportReport lie outside
 * the unnamed namespace because the reverse command uses them too.
 */
#include "import_command.h"

#include <array>
#include <iostream>
#include <variant>

#include "dictionary_folder.h"
#include "files/file_replacement.h"
#include "import/dictionary_import.h"
#include "import/source_format.h"
#include "text/code_page.h"
#include "text/utf8.h"
#include "tool_main.h"

namespace vokabix {
namespace {

constexpr OptionSpec kFormatOption{"--format", 1};
constexpr std::array kImportOptions{kFormatOption,   kDictsOption,      kNameOption, kTitleOption,
                                    kCodePageOption, kMorphologyOption, kForceOption};
constexpr std::string_view kImportUsage =
    "usage: vokabix-dict import --format dictd|stardict|dsl|xdxf|tsv SOURCE [--dicts DIR] "
    "[--name NAME] [--title TITLE] [--codepage CP] [--morphology English|Russian] [--force]";

// Joins the reason and the usage line into one message and passes on ReportError's result, so a
// caller can return it as its exit code.
int ImportUsageError(std::string_view reason) {
    return ReportError(kExitUsage, std::string(reason) + "; " + std::string(kImportUsage));
}

// The UTF-16 spellings are matched first, as exact text. Anything else has to be a number that
// EffectiveCodePage leaves unchanged: a page it would swap for another is refused, so the user
// never gets a different page from the one asked for.
std::optional<int> ParseCodePage(const std::string& text) {
    if (text == "-1" || text == "utf16" || text == "UTF-16") {
        return kUtf16CodePage;
    }
    const auto number = ParseCount(text);
    if (!number || EffectiveCodePage(*number) != *number) {
        return std::nullopt;
    }
    return *number;
}

}  // namespace

// Stops at the first bad value. Each failed check has already reported itself, so a caller that
// gets none only has to return its exit code.
std::optional<OutputOptions> ParseOutputOptions(const ParsedArguments& arguments,
                                                std::u16string defaultName) {
    OutputOptions options;
    options.target.folder = DictionariesFolder(arguments);
    options.target.force = arguments.Has(kForceOption.name);
    const auto name = arguments.Values(kNameOption.name);
    options.target.name = name.empty() ? std::move(defaultName) : Utf8ToUtf16(name.front());
    // The default name passes through this check too, so an import without --name can fail here;
    // the message therefore points to the option that gets round it.
    if (!IsValidDictionaryName(options.target.name)) {
        std::string message = Utf16ToUtf8(options.target.name);
        message += " cannot be a dictionary's file name (--name)";
        ReportError(kExitUsage, message);
        return std::nullopt;
    }
    if (const auto title = arguments.Values(kTitleOption.name); !title.empty()) {
        options.target.title = Utf8ToUtf16(title.front());
    }
    if (const auto morphology = arguments.Values(kMorphologyOption.name); !morphology.empty()) {
        if (morphology.front() != "English" && morphology.front() != "Russian") {
            ReportError(kExitUsage, "--morphology takes English or Russian");
            return std::nullopt;
        }
        options.target.morphology = morphology.front();
    }
    // Without the option the code page stays at the -1 set in OutputOptions.
    if (const auto codePage = arguments.Values(kCodePageOption.name); !codePage.empty()) {
        const auto parsed = ParseCodePage(codePage.front());
        if (!parsed) {
            ReportError(kExitUsage, "unknown code page " + codePage.front() +
                                        " (-1 for UTF-16, or a Windows code page such as 1251)");
            return std::nullopt;
        }
        options.codePage = *parsed;
    }
    // With an error code the test does not throw; a folder that cannot be examined is reported
    // like one that does not exist.
    std::error_code error;
    if (!std::filesystem::is_directory(options.target.folder, error)) {
        ReportError(kExitUsage, "no dictionaries folder " + PathText(options.target.folder));
        return std::nullopt;
    }
    return options;
}

// The entry count and file are printed each time, the other parts only when their count is above
// zero, so a plain import gives a single line.
void PrintImportReport(std::size_t entries, const BuildReport& report, int codePage,
                       const std::filesystem::path& dicFile) {
    std::cout << "imported " << entries << " entries into " << PathText(dicFile) << '\n';
    if (report.merged > 0) {
        std::cout << "merged " << report.merged << " repeated headwords into their first entry\n";
    }
    if (report.skipped > 0) {
        std::cout << "skipped " << report.skipped << " headwords:\n";
        for (const SkippedHeadword& skipped : report.skippedExamples) {
            std::cout << "  \"" << Utf16ToUtf8(skipped.headword) << "\" " << skipped.reason << '\n';
        }
        // The examples can be fewer than the skipped headwords: with 25 skipped and 20 examples,
        // the 20 are listed and the dots stand for the other 5.
        if (report.skipped > report.skippedExamples.size()) {
            std::cout << "  ...\n";
        }
    }
    if (report.replacedCharacters > 0) {
        std::cout << "replaced " << report.replacedCharacters << " characters that code page "
                  << codePage << " cannot hold with \"?\"\n";
    }
}

int RunImportCommand(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, kImportOptions);
    if (!parsed.error.empty()) {
        return ImportUsageError(parsed.error);
    }
    if (parsed.positionals.size() != 1) {
        return ImportUsageError("import takes one source");
    }
    const auto formatName = parsed.Values(kFormatOption.name);
    // A missing option and an unknown format both end up as none and share one message.
    const auto format = formatName.empty() ? std::nullopt : ParseSourceFormat(formatName.front());
    if (!format) {
        return ImportUsageError("--format is missing or unknown");
    }
    const std::filesystem::path source = PathFromArgument(parsed.positionals.front());
    // The default name depends on format and source, so both have to be settled before the output
    // options are read.
    auto options = ParseOutputOptions(parsed, DefaultDictionaryName(*format, source));
    if (!options) {
        return kExitUsage;
    }
    // A killed writer's journal is finished, or a foreign one set aside, before the import.
    ReportJournalRefusal(
        FinishInterruptedReplacement(RealFileSystem(), options->target.folder).refusal);
    // Reached even when a refusal was reported above: that report does not end the command.
    const auto result =
        ImportDictionary(*format, source, options->target, options->codePage, RealFileSystem());
    if (const auto* error = std::get_if<ImportError>(&result)) {
        return ReportError(kExitFailure, error->message);
    }
    // The error case has returned above, so the result holds a summary here and std::get does not
    // throw.
    const auto& summary = std::get<ImportSummary>(result);
    PrintImportReport(summary.entries, summary.report, options->codePage, summary.dicFile);
    return kExitSuccess;
}

}  // namespace vokabix
