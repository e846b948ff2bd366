/*
 * Keeps how a code page spells ё and Ё, as one unit each.
 */
#include "dictionaries/encoded_unit.h"

#include "text/code_page.h"

namespace vokabix {

YoSpelling::YoSpelling(int codePage) : utf16_(codePage == kUtf16CodePage) {
    const ConvertedBytes small = TextToBytes(u"ё", codePage);
    const ConvertedBytes capital = TextToBytes(u"Ё", codePage);
    const std::size_t width = utf16_ ? 2 : 1;
    // Both or neither: In reads units_[1] whenever units_ is not empty.
    if (!small.replaced && !capital.replaced && small.bytes.size() == width &&
        capital.bytes.size() == width) {
        units_ = {UnitAt(small.bytes, 0), UnitAt(capital.bytes, 0)};
    }
}

}  // namespace vokabix
