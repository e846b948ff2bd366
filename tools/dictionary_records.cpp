/*
 * Formats one dictionary's description or one entry as a JSON object, each with a JsonWriter of
 * its own whose text is returned once the outer object is closed.
 */
#include "dictionary_records.h"

#include "json_writer.h"
#include "translation_lines.h"

namespace vokabix {

std::string DictionaryRecordJson(const DictionaryRecord& record) {
    JsonWriter json;
    json.BeginObject()
        .Key("name")
        .String(record.name)
        .Key("title")
        .String(record.title)
        .Key("entries")
        .Number(static_cast<std::int64_t>(record.entries))
        .Key("headwordCodePage")
        .Number(record.headwordCodePage)
        .Key("translationCodePage")
        .Number(record.translationCodePage)
        .Key("morphology");
    // The key is already written, so exactly one value has to follow; without a morphology that
    // value is null.
    if (record.morphology) {
        json.String(*record.morphology);
    } else {
        json.Null();
    }
    json.Key("info").String(record.info).EndObject();
    return json.Text();
}

std::string EntryRecordJson(std::u16string_view headword, std::u16string_view translation) {
    JsonWriter json;
    json.BeginObject().Key("headword").String(headword).Key("translation").BeginArray();
    // "a\tb" gives two array elements, and an empty translation gives an empty array.
    for (const auto line : TranslationLines(translation)) {
        json.String(line);
    }
    json.EndArray().EndObject();
    return json.Text();
}

}  // namespace vokabix
