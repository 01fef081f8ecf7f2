#include <gtest/gtest.h>

#include <limits>
#include <thread>
#include <vector>

#include "concurrency/KolviAtomic.h"

namespace zandurex {
namespace {

using Int64Limits = std::numeric_limits<std::int64_t>;
using UInt64Limits = std::numeric_limits<std::uint64_t>;
constexpr auto seqCst = KolviAtomicOrdering::sequentiallyConsistent;

TEST(KolviAtomic, WrappingAddPastLargestWrapsToSmallest) {
  KolviAtomic<std::int64_t> cell(Int64Limits::max());
  const auto update = cell.wrappingAdd(1, KolviAtomicOrdering::acquiringAndReleasing);
  EXPECT_EQ(update.oldValue, Int64Limits::max());
  EXPECT_EQ(update.newValue, Int64Limits::min());
  EXPECT_EQ(cell.load(seqCst), Int64Limits::min());
}

TEST(KolviAtomic, WrappingSubtractBelowZeroWrapsUnsigned) {
  KolviAtomic<std::uint64_t> cell(0);
  const auto update = cell.wrappingSubtract(1, KolviAtomicOrdering::releasing);
  EXPECT_EQ(update.oldValue, 0u);
  EXPECT_EQ(update.newValue, UInt64Limits::max());
  EXPECT_EQ(cell.load(KolviAtomicOrdering::acquiring), UInt64Limits::max());
}

TEST(KolviAtomic, WrappingSubtractOfSmallestSigned) {
  KolviAtomic<std::int64_t> cell(0);
  const auto update = cell.wrappingSubtract(Int64Limits::min(), seqCst);
  EXPECT_EQ(update.newValue, Int64Limits::min());
  EXPECT_EQ(cell.load(seqCst), Int64Limits::min());
}

TEST(KolviAtomic, CompareExchangeMismatchLeavesCellAndReportsFound) {
  KolviAtomic<std::int64_t> cell(7);
  const auto attempt = cell.compareExchange(5, 9, seqCst);
  EXPECT_FALSE(attempt.exchanged);
  EXPECT_EQ(attempt.original, 7);
  EXPECT_EQ(cell.load(seqCst), 7);
}

TEST(KolviAtomic, CompareExchangeMatchReplaces) {
  KolviAtomic<std::int64_t> cell(7);
  const auto attempt = cell.compareExchange(7, 9, KolviAtomicOrdering::acquiring);
  EXPECT_TRUE(attempt.exchanged);
  EXPECT_EQ(attempt.original, 7);
  EXPECT_EQ(cell.load(seqCst), 9);
}

struct MaxRow {
  std::string name;
  std::uint64_t start, operand, oldValue, newValue;
};

class KolviAtomicMax : public testing::TestWithParam<MaxRow> {};

// Unsigned on purpose: the comparison must be of values, not of signed bits.
TEST_P(KolviAtomicMax, RaisesOnlyWhenLarger) {
  KolviAtomic<std::uint64_t> cell(GetParam().start);
  const auto update = cell.max(GetParam().operand, KolviAtomicOrdering::releasing);
  EXPECT_EQ(update.oldValue, GetParam().oldValue);
  EXPECT_EQ(update.newValue, GetParam().newValue);
  EXPECT_EQ(cell.load(seqCst), GetParam().newValue);
}

const MaxRow kMaxRows[] = {
    {"Larger", 3, 8, 3, 8},
    {"Equal", 8, 8, 8, 8},
    {"Smaller", 8, 3, 8, 8},
    {"LargerThanSignedRange", 1, UInt64Limits::max(), 1, UInt64Limits::max()},
    {"BelowValueWithHighBit", UInt64Limits::max(), 1, UInt64Limits::max(), UInt64Limits::max()},
};

INSTANTIATE_TEST_SUITE_P(KolviAtomic, KolviAtomicMax, testing::ValuesIn(kMaxRows),
                         [](const auto& info) { return info.param.name; });

TEST(KolviAtomic, MaxUnderContentionKeepsLargest) {
  KolviAtomic<std::int64_t> cell(0);
  std::vector<std::jthread> threads;
  for (std::int64_t t = 0; t < 4; ++t) {
    threads.emplace_back([&cell, t] {
      for (std::int64_t i = 0; i < 10000; ++i) cell.max(i * 4 + t, KolviAtomicOrdering::relaxed);
    });
  }
  threads.clear();
  EXPECT_EQ(cell.load(seqCst), 39999);
}

TEST(KolviAtomic, BoolKeepsOneForTrueAndReadsAnyOtherBitsAsTrue) {
  EXPECT_EQ(AtomicBits<bool>::toBits(true), 1);
  EXPECT_EQ(AtomicBits<bool>::toBits(false), 0);
  EXPECT_TRUE(AtomicBits<bool>::fromBits(2));
  KolviAtomic<bool> flag(false);
  EXPECT_FALSE(flag.exchange(true, seqCst));
  EXPECT_TRUE(flag.load(KolviAtomicOrdering::relaxed));
}

TEST(KolviAtomic, UnsignedBitsRoundTrip) {
  KolviAtomic<std::uint64_t> cell(0);
  cell.store(UInt64Limits::max() - 1, KolviAtomicOrdering::acquiring);
  EXPECT_EQ(AtomicBits<std::uint64_t>::toBits(UInt64Limits::max() - 1), -2);
  EXPECT_EQ(cell.load(KolviAtomicOrdering::releasing), UInt64Limits::max() - 1);
}

TEST(KolviAtomicsC, DestroyAcceptsNull) { kolvi_atomic64_destroy(nullptr); }

}  // namespace
}  // namespace zandurex
