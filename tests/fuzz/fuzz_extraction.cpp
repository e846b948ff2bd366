// Word extraction with the lookup over the sample dictionaries: at most eight candidates,
// the word first produced is a piece of the text, every joint points at a joining space,
// and every result is an entry of its dictionary that finds itself.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/dictionary_set.h"
#include "files/file_system.h"
#include "fuzz/fuzz_check.h"
#include "lookup/word_extraction.h"
#include "morphology/morphology_registry.h"
#include "text/utf8.h"

namespace vokabix {
namespace {

const DictionarySet& SampleDictionaries() {
    static const std::unique_ptr<DictionarySet> set = [] {
        auto loaded = std::make_unique<DictionarySet>();
        loaded->Load(VOKABIX_SAMPLE_DICTS, RealFileSystem(), &MorphologyRegistry::Instance());
        return loaded;
    }();
    return *set;
}

// Input: two bytes for the start, one for the length of the range, then UTF-8 text.
void Check(std::string_view input) {
    if (input.size() < 3) {
        return;
    }
    CaptureRequest request;
    request.text = Utf8ToUtf16(input.substr(3));
    request.text = request.text.substr(0, request.text.find(u'\0'));
    const auto length = static_cast<std::int32_t>(request.text.size());
    const auto at = static_cast<unsigned char>(input[0]) | static_cast<unsigned char>(input[1])
                                                               << 8;
    request.start = std::min<std::int32_t>(at, length);
    request.end =
        std::min<std::int32_t>(request.start + static_cast<unsigned char>(input[2]) % 16, length);

    CandidateList candidates{{u"sentinel", {}}};
    extractCandidates(request, candidates);
    FUZZ_CHECK(candidates.back().text == u"sentinel");
    candidates.pop_back();
    FUZZ_CHECK(candidates.size() <= 8);
    if (candidates.empty()) {
        return;
    }
    const WordCandidate& word = candidates.back();
    FUZZ_CHECK(!word.text.empty() && word.joints.empty());
    FUZZ_CHECK(request.text.find(word.text) != std::u16string::npos);
    for (const WordCandidate& candidate : candidates) {
        FUZZ_CHECK(!candidate.text.empty());
        std::int32_t previous = -1;
        for (const std::int32_t joint : candidate.joints) {
            FUZZ_CHECK(joint > previous &&
                       joint < static_cast<std::int32_t>(candidate.text.size()));
            FUZZ_CHECK(candidate.text[static_cast<std::size_t>(joint)] == u' ');
            previous = joint;
        }
    }

    const DictionarySet& set = SampleDictionaries();
    std::vector<LookupResult> results;
    set.LookupAll(candidates, results);
    for (const LookupResult& result : results) {
        FUZZ_CHECK(result.entry != nullptr && result.dictionary != nullptr);
        FUZZ_CHECK(result.dictionary->Find(result.dictionary->HeadwordText(*result.entry)) ==
                   result.entry);
    }
    std::vector<LookupResult> again;
    set.LookupAll(candidates, again);
    FUZZ_CHECK(again == results);
}

}  // namespace
}  // namespace vokabix

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vokabix::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
