#include "dictionaries/encoded_unit.h"

#include "text/code_page.h"

namespace vokabix {

YoSpelling::YoSpelling(int codePage) : utf16_(codePage == kUtf16CodePage) {
    const ConvertedBytes small = TextToBytes(u"ё", codePage);
    const ConvertedBytes capital = TextToBytes(u"Ё", codePage);
    if (!small.replaced && !capital.replaced) {
        small_ = small.bytes;
        capital_ = capital.bytes;
    }
}

}  // namespace vokabix
