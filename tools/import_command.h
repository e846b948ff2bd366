#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "command_line.h"
#include "import/dictionary_builder.h"
#include "import/dictionary_writer.h"

namespace vokabix {

// vokabix-dict import --format FORMAT SOURCE [--dicts DIR] [--name NAME] [--title TITLE]
//                     [--codepage CP] [--morphology English|Russian] [--force]
// The arguments follow the word "import".
int RunImportCommand(const std::vector<std::string>& arguments);

// What import and reverse share: where the new dictionary goes and in which code page.
struct OutputOptions {
    ImportTarget target;
    int codePage = -1;
};

inline constexpr OptionSpec kNameOption{"--name", 1};
inline constexpr OptionSpec kTitleOption{"--title", 1};
inline constexpr OptionSpec kCodePageOption{"--codepage", 1};
inline constexpr OptionSpec kMorphologyOption{"--morphology", 1};
inline constexpr OptionSpec kForceOption{"--force", 0};

// Reads --dicts, --name (else defaultName), --title, --codepage, --morphology and --force;
// on a bad value gives none after reporting it.
std::optional<OutputOptions> ParseOutputOptions(const ParsedArguments& arguments,
                                                std::u16string defaultName);
// Prints what an import did: the count, merged duplicates, skipped headwords, replacements.
void PrintImportReport(std::size_t entries, const BuildReport& report, int codePage,
                       const std::filesystem::path& dicFile);

}  // namespace vokabix
