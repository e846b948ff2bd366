// The stardict importer: what it collects is written and loads back the same.
#include <cstddef>
#include <cstdint>

#include "fuzz/import_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vokabix::CheckImport(vokabix::SourceFormat::Stardict,
                         {reinterpret_cast<const char*>(data), size});
    return 0;
}
