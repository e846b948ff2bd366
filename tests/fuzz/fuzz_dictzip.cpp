// Dictzip reading: once every chunk has been read in order, the chunks are the text that
// inflating the whole stream gives, and any article read afterwards is that text's slice.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "dictionaries/fake_file_system.h"
#include "fuzz/fuzz_check.h"
#include "import/article_data.h"
#include "import/source_data.h"

namespace vokabix {
namespace {

constexpr std::uint64_t kLimit = std::uint64_t{1} << 22;

void Check(std::string_view bytes) {
    FakeFileSystem files;
    const std::filesystem::path path = "/s.dict.dz";
    files.files[path] = std::string(bytes);
    auto opened = ArticleData::Open(path, files, kLimit);
    if (std::holds_alternative<ImportError>(opened)) {
        return;
    }
    ArticleData& data = std::get<ArticleData>(opened);
    std::string text;
    for (std::uint64_t at = 0; at < data.Size(); at += 1000) {
        auto read = data.Read(at, std::min<std::uint64_t>(1000, data.Size() - at));
        if (std::holds_alternative<ImportError>(read)) {
            return;
        }
        text += std::get<std::string_view>(read);
    }
    FUZZ_CHECK(text.size() == data.Size());
    auto whole = SourceData::Load(path, files, kLimit);
    if (auto* loaded = std::get_if<SourceData>(&whole)) {
        FUZZ_CHECK(loaded->Bytes() == text);
    }
    // Reads in an order of their own, across chunk boundaries and from chunks kept; only
    // the limit on inflating chunks again may stop them.
    std::uint64_t state = bytes.size() + 1;
    for (int i = 0; i < 16 && !text.empty(); ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const std::uint64_t offset = (state >> 33) % text.size();
        const std::uint64_t length = (state >> 13) % (text.size() - offset + 1);
        auto read = data.Read(offset, length);
        FUZZ_CHECK(std::holds_alternative<std::string_view>(read));
        FUZZ_CHECK(std::get<std::string_view>(read) ==
                   std::string_view(text).substr(offset, length));
    }
}

}  // namespace
}  // namespace vokabix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vokabix::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
