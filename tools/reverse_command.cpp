/*
 * Builds a dictionary in the opposite direction from one already in the folder. RunReverseCommand
 * checks the arguments and the target before it loads anything, then passes each source entry to a
 * ReverseBuilder, which emits its result into a DictionaryBuilder; that is written out and
 * reported as an import is. A bad argument or unknown source ends with kExitUsage, a taken target,
 * unreadable counts or failed write with kExitFailure.
 */
#include "reverse_command.h"

#include <array>

#include "dictionary_folder.h"
#include "import/reverse_dictionary.h"
#include "import_command.h"
#include "morphology/morphology_registry.h"
#include "text/utf8.h"
#include "tool_main.h"

namespace vokabix {
namespace {

constexpr OptionSpec kWordNetOption{"--wordnet", 1};
// WordNet 3.0's cntlist.rev has about a megabyte; far more is no count list.
constexpr std::size_t kMaxCountsSize = 16 << 20;
constexpr std::array kReverseOptions{kDictsOption,    kNameOption,       kTitleOption,
                                     kCodePageOption, kMorphologyOption, kForceOption,
                                     kWordNetOption};
constexpr std::string_view kReverseUsage =
    "usage: vokabix-dict reverse SOURCE-NAME --name NAME [--dicts DIR] [--title TITLE] "
    "[--codepage CP] [--morphology English|Russian] [--force] [--wordnet DIR]";

int ReverseUsageError(std::string_view reason) {
    return ReportError(kExitUsage, std::string(reason) + "; " + std::string(kReverseUsage));
}

// The pieces are views into the text, so the text has to outlive them. Empty lines are kept:
// "a\r\nb" gives "a" and "b", "a\r\n" gives "a" and an empty line, and an empty text gives one
// empty line.
std::vector<std::u16string_view> Lines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    // Equality is let through so that the empty piece after a final line end is added; past the
    // last piece, start is size + 2 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find(u"\r\n", start);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// WordNet's sense counts rank the English words by how common they are.
std::optional<EnglishCommonness> ReadCommonness(const ParsedArguments& parsed) {
    // Without the option the counts are default ones, which is no failure; none is returned only
    // after an error has been reported.
    if (!parsed.Has(kWordNetOption.name)) {
        return EnglishCommonness();
    }
    const std::filesystem::path file =
        PathFromArgument(parsed.Values(kWordNetOption.name).front()) / "cntlist.rev";
    const std::optional<std::string> text = RealFileSystem().ReadSmallFile(file, kMaxCountsSize);
    if (!text) {
        ReportError(kExitFailure, "cannot read " + PathText(file));
        return std::nullopt;
    }
    return EnglishCommonness::FromSenseCounts(*text);
}

void Reverse(const Dictionary& source, ReverseBuilder& reverse) {
    for (const DictEntry& entry : source) {
        // Kept in a named string because Lines returns views into it; they are valid only until
        // the end of this round.
        const std::u16string translation = source.TranslationText(entry, u"");
        reverse.AddSourceEntry(source.HeadwordText(entry), Lines(translation));
    }
}

}  // namespace

int RunReverseCommand(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, kReverseOptions);
    if (!parsed.error.empty()) {
        return ReverseUsageError(parsed.error);
    }
    // Since --name is required here, ParseOutputOptions below can be given an empty default name.
    if (parsed.positionals.size() != 1 || !parsed.Has(kNameOption.name)) {
        return ReverseUsageError("reverse takes one source dictionary and --name");
    }
    auto options = ParseOutputOptions(parsed, {});
    if (!options) {
        return kExitUsage;
    }
    const std::u16string sourceName = Utf8ToUtf16(parsed.positionals.front());
    // Source and target share one folder, so the same name would mean the same files. The names
    // are compared exactly, case included.
    if (sourceName == options->target.name) {
        return ReverseUsageError("the reversed dictionary needs a name of its own");
    }
    // Asked before the dictionaries are loaded, so that a taken name is reported without the work
    // of reversing first.
    if (const ImportStatus error = CheckTargetIsFree(options->target)) {
        return ReportError(kExitFailure, error->message);
    }
    // The set has to live as long as source, which is still read for the title and description
    // after the entries are reversed.
    DictionarySet set;
    LoadDictionaries(set, options->target.folder);
    const Dictionary* source = FindDictionaryNamed(set, sourceName);
    if (source == nullptr) {
        return ReportError(kExitUsage, "no dictionary named " + parsed.positionals.front());
    }
    const std::optional<EnglishCommonness> commonness = ReadCommonness(parsed);
    if (!commonness) {
        return kExitFailure;
    }
    // The morphology is fixed to Russian here; --morphology reaches only the target's options and
    // does not change how entries are reversed.
    ReverseBuilder reverse(*commonness, MorphologyRegistry::Instance().findByName(u"Russian"));
    Reverse(*source, reverse);
    DictionaryBuilder builder(options->codePage);
    // Has to follow Reverse, which fills the builder it emits from, and come before the write and
    // the counts in the report.
    reverse.EmitTo(builder);
    const std::u16string title = source->Title(false);
    // The title and description are derived from the source's title: "X" becomes "Обратный: X".
    // The source field is carried over unchanged.
    builder.Describe({u"Обратный: " + title, source->Config().source,
                      u"Русско-английский, построен из словаря «" + title + u"»", "Russian"});
    if (const ImportStatus error =
            WriteImportedDictionary(builder, options->target, RealFileSystem())) {
        return ReportError(kExitFailure, error->message);
    }
    // Printed only after the write has succeeded, with the counts the builder gathered.
    PrintImportReport(builder.EntryCount(), builder.Report(), options->codePage,
                      TargetFile(options->target, ".dic"));
    return kExitSuccess;
}

}  // namespace vokabix
