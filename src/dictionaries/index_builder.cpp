#include "dictionaries/index_builder.h"

#include <cstdint>

#include "dictionaries/key_sort.h"

namespace vokabix {
namespace {

// The shortest line, "a=" and a line feed, bounds the count from above.
constexpr std::size_t kShortestLine = 3;
// Real lines are longer: the index reserves for this many bytes an entry, at most a large
// page more than a load needs.
constexpr std::size_t kTypicalLine = 64;

}  // namespace

IndexBuilder::IndexBuilder(DictionaryIndex& index, std::string_view source)
    : index_(index), source_(source) {
    index_.Reserve(source.size() / kTypicalLine);
    index_.GrowAhead(true);
}

IndexBuilder::~IndexBuilder() {
    index_.GrowAhead(false);
}

// The entries still to come, guessed from the bytes each took so far, with a margin: a
// load that guesses well copies no slot array.
std::size_t IndexBuilder::ExpectedEntries(std::size_t entries, const char* at) const {
    const auto start = reinterpret_cast<std::uintptr_t>(source_.data());
    const auto place = reinterpret_cast<std::uintptr_t>(at);
    if (source_.empty() || place <= start || place - start > source_.size()) {
        return 0;
    }
    const std::size_t consumed = place - start;
    const std::size_t bound = source_.size() / kShortestLine + 1;
    const double perEntry = static_cast<double>(consumed) / static_cast<double>(entries + 1);
    const auto guess =
        static_cast<std::size_t>(static_cast<double>(source_.size()) / perEntry * 1.25);
    return std::min(guess, bound);
}

void IndexBuilder::Add(std::span<const RawEntry> entries) {
    for (const RawEntry& entry : entries) {
        Add(entry.headword, entry.translation);
    }
}

void IndexBuilder::AddOutOfOrder(const HeadwordKey& key, std::string_view translation) {
    const std::string_view headword = key.bytes;
    // Beyond what an entry can hold; no text on a screen could ever look it up.
    if (headword.size() > kMaxHeadwordSize) {
        return;
    }
    if (sorted_) {
        // Add found it out of order. A headword already present is a later copy; it
        // changes nothing.
        if (index_.Find(headword) != nullptr) {
            return;
        }
        sorted_ = false;
        const std::size_t expected = ExpectedEntries(index_.size(), headword.data());
        unordered_.reserve(expected);
        const std::size_t sortBytes = expected * sizeof(DictionaryIndex::Slot);
        if (sortBytes >= PageMemory::kLargePageBytes) {
            sortRoom_ = PageMemory::MadeAhead(sortBytes);
        }
        // The entries so far came first in the file; they are sorted again with the rest.
        index_.MoveSlotsTo(unordered_);
    }
    unordered_.push_back(index_.MakeEntry(key, translation));
}

// The sort keeps equal headwords in file order, so the first one is appended and the
// later copies are dropped.
void IndexBuilder::Finish() {
    SortByKey(unordered_.Items(), index_.key_comp(), PageMemory::TakeIfMade(sortRoom_));
    for (const DictionaryIndex::Slot& slot : unordered_) {
        if (!index_.TryAppend(slot)) {
            index_.Discard(*slot.entry);
        }
    }
    unordered_.clear();
}

}  // namespace vokabix
