#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vokabix {

struct DecodedEntity {
    std::u16string text;
    std::size_t length = 0;  // from "&" to ";" inclusive
};

// The character reference at the start of text (which begins with "&"): &lt; &gt; &amp;
// &quot; &apos; &nbsp; and the numeric forms &#233; and &#xE9;. None for anything else,
// so that a bare "&" in a headword stays as written.
std::optional<DecodedEntity> ReadEntity(std::u16string_view text);

}  // namespace vokabix
