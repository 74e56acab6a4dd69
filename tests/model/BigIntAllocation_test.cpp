// BigInt keeps values up to 256 bits inline: the per-frame arithmetic and the counter's decimal
// text must not touch the heap. This program's operator new counts while a test asks it to.

#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "model/BigInt.h"

namespace {
// Off by default, so allocations made by the test framework and by static initialisation are not
// counted.
bool countingAllocations = false;
int allocationCount = 0;
}  // namespace

// Replaces the global operator new for the whole program. A size of 0 becomes 1 because malloc(0)
// may return null, which would be taken here for exhausted memory.
void* operator new(std::size_t size) {
    if (countingAllocations) ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// The memory comes from malloc, so both forms of delete have to hand it to free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// Counts for as long as it lives. The total is global and set to zero on construction, so two
// counters must not overlap.
class AllocationCounter {
public:
    AllocationCounter() {
        allocationCount = 0;
        countingAllocations = true;
    }
    ~AllocationCounter() { countingAllocations = false; }
    int count() const { return allocationCount; }
};

// Shows that the counter can see an allocation at all; without that, the zero expected in the next
// test would prove nothing.
TEST(BigIntAllocation, TheCounterSeesHeapUse) {
    AllocationCounter counter;
    const BigInt huge = BigInt("1" + std::string(100, '0')) * BigInt("1" + std::string(100, '0'));
    EXPECT_GT(counter.count(), 0);
    EXPECT_FALSE(huge.isZero());
}

TEST(BigIntAllocation, GameArithmeticBelow2To128StaysOffTheHeap) {
    const BigInt value("170141183460469231731687303715884105727");  // 2^127 - 1
    const BigInt scale(1000000);
    const BigInt factor(2552000);
    BigInt total("123456789012345678");
    char text[BigInt::kInlineDecimalCapacity];
    std::size_t written = 0;
    {
        AllocationCounter counter;
        for (int i = 0; i < 100; ++i) {
            // The widest intermediate is value * scale * factor, about 127 + 20 + 22 = 169 bits at
            // most, which stays within the 256 inline bits.
            const BigInt effected = ((value * scale) * factor) / (scale * scale);
            total += effected;
            total -= BigInt(i) * 3;
            if (total >= value) total -= value;
            // Summing the lengths uses the results, and the check after the loop fails if no text
            // was ever written.
            written += total.appendDecimal(text, sizeof(text));
            const BigInt parsed = *BigInt::parse("98765432109876543210987654321");
            written += parsed.isNegative() ? 1 : 0;
        }
        EXPECT_EQ(counter.count(), 0);
    }
    EXPECT_GT(written, 0u);
}

}  // namespace
