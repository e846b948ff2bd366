/*
 * Turns stored bytes into text for showing and editing, and edited text back into the stored form.
 * A translation is kept as one line in which a tab stands for a line break. Blank lines do not
 * survive editing, since only non-empty lines are joined again.
 */
#include "dictionaries/dictionary.h"
#include "text/code_page.h"

namespace vokabix {
namespace {

bool IsLineBreak(char16_t unit) {
    return unit == u'\r' || unit == u'\n';
}

}  // namespace

std::u16string Dictionary::HeadwordText(const DictEntry& entry) const {
    return BytesToText(entry.Headword(), config_.headwordCodePage);
}

std::u16string Dictionary::TranslationText(const DictEntry& entry,
                                           std::u16string_view prefix) const {
    const std::u16string translation =
        BytesToText(entry.Translation(), config_.translationCodePage);
    // The prefix opens the first line here and each later one after its tab, so "a\tb" with prefix
    // "> " gives "> a\r\n> b".
    std::u16string text(prefix);
    text.reserve(translation.size() + prefix.size());
    for (const char16_t unit : translation) {
        if (unit == u'\t') {
            text.append(u"\r\n");
            text.append(prefix);
        } else {
            text.push_back(unit);
        }
    }
    return text;
}

std::u16string Dictionary::EditTextToTranslation(std::u16string_view text) {
    std::u16string translation;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && !IsLineBreak(text[end])) {
            ++end;
        }
        // Runs of breaks count as one: "a\r\n\r\nb\r\n" becomes "a\tb".
        if (end > start) {
            if (!translation.empty()) {
                translation.push_back(u'\t');
            }
            translation.append(text.substr(start, end - start));
        }
        start = end;
        while (start < text.size() && IsLineBreak(text[start])) {
            ++start;
        }
    }
    // Tabs typed at the end of the last line would otherwise show as empty lines.
    while (!translation.empty() && translation.back() == u'\t') {
        translation.pop_back();
    }
    return translation;
}

std::u16string Dictionary::Title(bool withExtension) const {
    if (!config_.title.empty()) {
        return config_.title;
    }
    return withExtension ? name_ + u".dic" : name_;
}

}  // namespace vokabix
