// The order file: the names read from any file are written back and read again as the
// same names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/order_file.h"
#include "fuzz/fuzz_check.h"

namespace vokabix {
namespace {

void Check(std::string_view contents) {
    const std::vector<std::u16string> lines = ReadOrderLines(contents);
    std::vector<std::u16string> names;
    for (const std::u16string& line : lines) {
        FUZZ_CHECK(line.size() <= kMaxOrderLineLength);
        // What the set keeps of a line: a name that the thread code page can spell back
        // and whose line the file can hold.
        if (line.size() + 4 <= kMaxOrderLineLength &&
            line.find_first_of(u"\r\n") == std::u16string::npos &&
            line.find(u'\uFFFD') == std::u16string::npos &&
            line.find(u'?') == std::u16string::npos) {
            names.push_back(line);
        }
    }
    const std::string written = OrderFileContents(names);
    std::vector<std::u16string> expected;
    for (const std::u16string& name : names) {
        expected.push_back(name + u".dic");
    }
    FUZZ_CHECK(ReadOrderLines(written) == expected);
}

}  // namespace
}  // namespace vokabix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vokabix::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
