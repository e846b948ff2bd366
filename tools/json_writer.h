#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vokabix {

// Builds one JSON text in UTF-8; commas between members and elements come by themselves.
// Keys are ASCII names chosen by the tools; strings are program text.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view name);
    JsonWriter& String(std::u16string_view text);
    // One string for each piece of the text between separators (a control unit), empty
    // ones included; none for an empty text. In one pass, for long translations.
    JsonWriter& StringsSplitAt(std::u16string_view text, char16_t separator);
    JsonWriter& Number(std::int64_t value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    const std::string& Text() const { return text_; }

private:
    void BeforeValue();

    std::string text_;
    // One flag per open container: does it already hold something?
    std::vector<bool> holdsValue_;
    bool afterKey_ = false;
};

// A quoted JSON string: control characters and lone surrogates become \uXXXX escapes,
// so that no code unit of the text is lost or replaced.
std::string JsonString(std::u16string_view text);
// The same appended to out; with splitAt, a control unit, the string is closed and another
// begun after a comma wherever the text holds it.
void AppendJsonString(std::string& out, std::u16string_view text, char16_t splitAt = 0);

}  // namespace vokabix
