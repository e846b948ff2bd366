#pragma once

#include <string_view>

#include "import/import_entry.h"
#include "import/line_collector.h"

namespace vokabix {

// A dictd article is plain text: its first line repeats the headword (FreeDict adds the
// pronunciation), the body is wrapped at a fixed width with indented senses. The entry
// keeps the index's headword, which the counts of the source refer to (dictfmt lower-cases
// it and may drop punctuation), and gets one line per sense with the wrapped lines joined.
// One reader for all articles of a source, so that the entry's strings keep their room.
class DictdArticleReader {
public:
    // The article is UTF-8. Valid until the next call, and the caller's to take apart.
    ImportEntry& Entry(std::u16string_view indexHeadword, std::string_view article);

private:
    LineCollector collector_;
    ImportEntry entry_;
    std::u16string folded_;
    std::u16string line_;
};

}  // namespace vokabix
