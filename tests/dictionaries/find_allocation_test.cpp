// This binary replaces the global allocation functions to count what Find allocates.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "dictionary_fixture.h"

namespace {

// Atomic because any thread may allocate; relaxed order is enough for a bare count. Constant
// initialization makes it ready before other static objects allocate.
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory, so an empty request takes
    // one byte.
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

// The compiler may call this sized form instead of the one above, so both must release what malloc
// gave.
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace vokabix {
namespace {

class FindAllocation : public DictionaryFixture {
protected:
    void SetUp() override {
        std::string file;
        for (int i = 0; i < 1000; ++i) {
            file += "word" + std::to_string(i) + "=translation\r\n";
        }
        file += "a rather long headword beyond any small-string buffer=long\r\n";
        Load(file);
        // Conversion tables are built once per process on first use; that is no cost of Find.
        dictionary_.Find(u"warm-up");
    }

    long AllocationsOf(std::u16string_view text) const {
        const long before = allocations.load();
        // The volatile pointer makes the result count as used, so the optimizer can't drop the
        // call being measured.
        const DictEntry* volatile found = dictionary_.Find(text);
        static_cast<void>(found);
        return allocations.load() - before;
    }
};

TEST_F(FindAllocation, ShortKeysAllocateNothing) {
    EXPECT_EQ(AllocationsOf(u"word500"), 0);
    EXPECT_EQ(AllocationsOf(u"absent"), 0);
}

TEST_F(FindAllocation, LongKeysAllocateOnlyTheConvertedKey) {
    // One allocation is allowed for the converted key, whether or not the headword exists.
    EXPECT_LE(AllocationsOf(u"a rather long headword beyond any small-string buffer"), 1);
    EXPECT_LE(AllocationsOf(u"an absent headword that is just as long as the other"), 1);
}

// Guards the other tests: if the replaced operators were not in effect, the count would stay at
// zero and those tests would pass without measuring anything.
TEST_F(FindAllocation, CountsAllocations) {
    const long before = allocations.load();
    const auto block = std::make_unique<std::string>(100, 'x');
    EXPECT_GT(allocations.load(), before);
}

}  // namespace
}  // namespace vokabix
