// The .cfg reader: every run of CR and LF ends a line alike, and a title line added at
// the end wins while everything else stays as read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionaries/dictionary_config.h"
#include "fuzz/fuzz_check.h"

namespace vokabix {
namespace {

bool SameConfig(const DictionaryConfig& a, const DictionaryConfig& b) {
    return a.title == b.title && a.source == b.source && a.description == b.description &&
           a.headwordCodePage == b.headwordCodePage &&
           a.translationCodePage == b.translationCodePage && a.morphology == b.morphology;
}

void Check(std::string_view contents) {
    const DictionaryConfig read = ReadDictionaryConfig(contents, nullptr);

    std::string lineFeeds(contents);
    std::replace(lineFeeds.begin(), lineFeeds.end(), '\r', '\n');
    FUZZ_CHECK(SameConfig(ReadDictionaryConfig(lineFeeds, nullptr), read));

    const std::string withTitle = std::string(contents) + "\r\nTITLE=Zz\r\n";
    if (withTitle.size() < kMaxConfigBytes) {
        DictionaryConfig expected = read;
        expected.title = u"Zz";
        FUZZ_CHECK(SameConfig(ReadDictionaryConfig(withTitle, nullptr), expected));
    }
}

}  // namespace
}  // namespace vokabix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vokabix::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
