/*
 * Turns the text of a .cfg file into a DictionaryConfig in one pass. ReadDictionaryConfig cuts the
 * contents into lines, ApplyLine matches a line against the known keys, and the helpers above it
 * decode text or parse numbers. Nothing is reported as an error: a line with another key is
 * skipped, and a field that no line sets keeps its default. Lines are applied in file order, so a
 * second title= replaces the first.
 */
#include "dictionaries/dictionary_config.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "morphology/morphology_rules.h"
#include "text/case_map.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

bool IsCSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// prefix is lower-case ASCII; the line is compared under the thread locale's case mapping.
bool StartsWithIgnoringCase(std::string_view line, std::string_view prefix) {
    if (line.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerByte(static_cast<unsigned char>(line[i])) !=
            static_cast<unsigned char>(prefix[i])) {
            return false;
        }
    }
    return true;
}

// The leading decimal integer as the C library reads it: white space, a sign, digits;
// 0 without digits. Out-of-range values saturate.
std::int32_t LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Capping at 2147483648 on each digit keeps the 64-bit value from overflowing however many
        // digits follow. The cap is one above INT32_MAX so that "-2147483648" still comes out
        // exactly; without a sign, the same digits are cut to 2147483647 by the final clamp.
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t{INT32_MAX} + 1);
    }
    if (negative) {
        value = -value;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// "1251-1252" gives 1251 for headwords, as parsing stops at the dash, and 1252 for translations.
// Without a dash the translation code page keeps the value it had, 0 by default.
void ReadCodePages(std::string_view value, DictionaryConfig& config) {
    config.headwordCodePage = LeadingInteger(value);
    const std::size_t dash = value.find('-');
    if (dash != std::string_view::npos) {
        config.translationCodePage = LeadingInteger(value.substr(dash + 1));
    }
    // A UTF-16 file has UTF-16 translations too, so "-1" cannot mean code page 1 for them.
    if (config.headwordCodePage == kUtf16CodePage) {
        config.translationCodePage = kUtf16CodePage;
    }
}

std::u16string Decode(std::string_view value) {
    return BytesToText(value, kThreadCodePage);
}

// A key must stand at the very start of the line with "=" right after it: " title=x" and "title
// =x" both match nothing. The value is the rest of the line, spaces included.
void ApplyLine(std::string_view line, const MorphologyCatalog* catalog, DictionaryConfig& config) {
    constexpr std::string_view kTitle = "title=";
    constexpr std::string_view kCodePage = "codepage=";
    constexpr std::string_view kMorphology = "morphology=";
    constexpr std::string_view kSource = "source=";
    constexpr std::string_view kDescription = "description=";
    if (StartsWithIgnoringCase(line, kTitle)) {
        config.title = Decode(line.substr(kTitle.size()));
    } else if (StartsWithIgnoringCase(line, kCodePage)) {
        ReadCodePages(line.substr(kCodePage.size()), config);
    } else if (StartsWithIgnoringCase(line, kMorphology)) {
        // A morphology line without a catalog clears the rule set, also one set in the defaults.
        config.morphology = catalog != nullptr
                                ? catalog->findByName(Decode(line.substr(kMorphology.size())))
                                : nullptr;
    } else if (StartsWithIgnoringCase(line, kSource)) {
        config.source = Decode(line.substr(kSource.size()));
    } else if (StartsWithIgnoringCase(line, kDescription)) {
        config.description = Decode(line.substr(kDescription.size()));
    }
}

}  // namespace

DictionaryConfig ReadDictionaryConfig(std::string_view contents, const MorphologyCatalog* catalog) {
    DictionaryConfig config;
    if (contents.size() >= kMaxConfigBytes) {
        return config;
    }
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = start;
        while (end < contents.size() && !IsLineBreak(contents[end])) {
            ++end;
        }
        if (end > start) {
            ApplyLine(contents.substr(start, end - start), catalog, config);
        }
        // A whole run of break characters is skipped at once, so CR LF ends one line and blank
        // lines vanish. In "a\r\n\r\nb" the first line ends at 1 and the next starts at 5.
        start = end;
        while (start < contents.size() && IsLineBreak(contents[start])) {
            ++start;
        }
    }
    return config;
}

}  // namespace vokabix
