// The order file: the names read from any file are written back and read again as the
// same names.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionaries/order_file.h"
#include "fuzz/fuzz_check.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

void Check(std::string_view contents) {
    const std::vector<std::u16string> lines = ReadOrderLines(contents);
    std::vector<std::u16string> names;
    for (const std::u16string& line : lines) {
        FUZZ_CHECK(line.size() <= kMaxOrderLineLength);
        // What the set keeps of a line: a name without a line break whose line the file
        // can hold even in UTF-8 behind its mark.
        if (Utf16ToUtf8(line).size() + 7 <= kMaxOrderLineLength &&
            line.find_first_of(u"\r\n") == std::u16string::npos) {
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
