#include "dictionaries/encoded_unit.h"

#include "text/code_page.h"

namespace vokabix {

YoSpelling::YoSpelling(int codePage) : utf16_(codePage == kUtf16CodePage) {
    const ConvertedBytes small = TextToBytes(u"ё", codePage);
    const ConvertedBytes capital = TextToBytes(u"Ё", codePage);
    const std::size_t unit = utf16_ ? 2 : 1;
    if (!small.replaced && !capital.replaced && small.bytes.size() == unit &&
        capital.bytes.size() == unit) {
        small_ = small.bytes;
        capital_ = capital.bytes;
    }
}

}  // namespace vokabix
