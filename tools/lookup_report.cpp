/*
 * Renders the outcome of a lookup as one JSON object or as plain text, and returns strings without
 * printing them. LookupJson opens the object, and the Write helpers each add one key with its
 * array, so they may run only while that object is open. LookupText and TraceLine build their
 * UTF-8 lines directly.
 */
#include "lookup_report.h"

#include "json_writer.h"
#include "text/utf8.h"
#include "translation_lines.h"

namespace vokabix {
namespace {

void WriteCandidates(JsonWriter& json, const CandidateList& candidates) {
    json.Key("candidates").BeginArray();
    for (const auto& candidate : candidates) {
        json.BeginObject().Key("text").String(candidate.text).Key("joints").BeginArray();
        for (const auto joint : candidate.joints) {
            json.Number(joint);
        }
        json.EndArray().EndObject();
    }
    json.EndArray();
}

void WriteTried(JsonWriter& json, const std::vector<TriedForm>& tried) {
    json.Key("tried").BeginArray();
    // The names bind by position to the fields of TriedForm. Dictionary and form have the same
    // type, so swapping them in the struct would compile and exchange the two values here.
    for (const auto& [dictionary, form, step, fromMemo] : tried) {
        json.BeginObject().Key("dictionary").String(dictionary).Key("form").String(form);
        json.Key("step").String(Utf8ToUtf16(LookupStepName(step)));
        // The key is written only when true; a reader has to take its absence as false.
        if (fromMemo) {
            json.Key("memo").Bool(true);
        }
        json.EndObject();
    }
    json.EndArray();
}

// The translation array has to be open before StringsSplitAt, which writes bare elements: "a",
// tab, tab, "b" gives ["a","","b"], and an empty translation leaves [].
void WriteResults(JsonWriter& json, const std::vector<FoundTranslation>& results) {
    json.Key("results").BeginArray();
    for (const auto& result : results) {
        json.BeginObject()
            .Key("dictionary")
            .String(result.dictionary)
            .Key("headword")
            .String(result.headword)
            .Key("translation")
            .BeginArray();
        // The lines of TranslationLines, each a string.
        json.StringsSplitAt(result.translation, u'\t');
        json.EndArray().Key("step").String(Utf8ToUtf16(LookupStepName(result.step))).EndObject();
    }
    json.EndArray();
}

// The number counts from 1 and appears only among several results: the second of three has a first
// line such as "word  [Title]  2/3".
std::string ResultText(const FoundTranslation& result, std::size_t number, std::size_t count) {
    std::string text = Utf16ToUtf8(result.headword) + "  [" + Utf16ToUtf8(result.title) + "]";
    if (count > 1) {
        text += "  " + std::to_string(number) + "/" + std::to_string(count);
    }
    text += '\n';
    // The tooltip shows a bullet even for an empty translation.
    const auto lines = TranslationLines(result.translation);
    if (lines.empty()) {
        text += "\u2022 \n";
    }
    for (const auto line : lines) {
        text += "\u2022 " + Utf16ToUtf8(line) + '\n';
    }
    return text;
}

}  // namespace

// A null tried leaves the key out, while an empty list still writes "tried":[].
std::string LookupJson(const CandidateList& candidates, const std::vector<TriedForm>* tried,
                       const std::vector<FoundTranslation>& results, std::optional<int> status) {
    JsonWriter json;
    json.BeginObject();
    if (status) {
        json.Key("status").Number(*status);
    }
    WriteCandidates(json, candidates);
    if (tried) {
        WriteTried(json, *tried);
    }
    WriteResults(json, results);
    json.EndObject();
    return json.Text();
}

// Holds just the status and the error, without the candidates and results arrays of a successful
// line.
std::string LookupErrorJson(int status, std::string_view reason) {
    JsonWriter json;
    json.BeginObject().Key("status").Number(status).Key("error").String(Utf8ToUtf16(reason));
    return json.EndObject().Text();
}

std::string LookupText(const CandidateList& candidates,
                       const std::vector<FoundTranslation>& results) {
    if (candidates.empty()) {
        return {};
    }
    // The last candidate is the one named in the sentence; back() is valid because an empty list
    // has returned above.
    if (results.empty()) {
        return "Слово \"" + Utf16ToUtf8(candidates.back().text) + "\" не найдено в словаре\n";
    }
    std::string text;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // A blank line goes between results, not after the last.
        if (i > 0) {
            text += '\n';
        }
        text += ResultText(results[i], i + 1, results.size());
    }
    return text;
}

// Gives, for example, "find NAME: form (step) (memo)"; the last two parts are independent of each
// other.
std::string TraceLine(const TriedForm& tried) {
    std::string line = "find " + Utf16ToUtf8(tried.dictionary) + ": " + Utf16ToUtf8(tried.form);
    if (tried.step != LookupStep::Rules) {
        line += " (" + std::string(LookupStepName(tried.step)) + ")";
    }
    if (tried.fromMemo) {
        line += " (memo)";
    }
    return line + '\n';
}

}  // namespace vokabix
