#include <gtest/gtest.h>

#include "concurrency/MemoryOrderNumbers.h"

namespace zandurex {
namespace {

using std::memory_order;

struct Row {
  std::string name;
  std::int32_t number;
  memory_order load, store, readModifyWrite, failure;
};

class MemoryOrderNumbers : public testing::TestWithParam<Row> {};

TEST_P(MemoryOrderNumbers, MapToStandardOrders) {
  const Row& row = GetParam();
  EXPECT_EQ(loadMemoryOrder(row.number), row.load);
  EXPECT_EQ(storeMemoryOrder(row.number), row.store);
  EXPECT_EQ(readModifyWriteMemoryOrder(row.number), row.readModifyWrite);
  EXPECT_EQ(compareExchangeFailureMemoryOrder(row.number), row.failure);
}

constexpr auto relaxed = std::memory_order_relaxed;
constexpr auto acquire = std::memory_order_acquire;
constexpr auto release = std::memory_order_release;
constexpr auto acqRel = std::memory_order_acq_rel;
constexpr auto seqCst = std::memory_order_seq_cst;

const Row kRows[] = {
    {"Relaxed", 0, relaxed, relaxed, relaxed, relaxed},
    {"Consume", 1, acquire, relaxed, acquire, acquire},
    {"Acquire", 2, acquire, relaxed, acquire, acquire},
    {"Release", 3, relaxed, release, release, relaxed},
    {"AcquireRelease", 4, relaxed, relaxed, acqRel, relaxed},
    {"SequentiallyConsistent", 5, seqCst, seqCst, seqCst, seqCst},
    {"Negative", -1, relaxed, relaxed, relaxed, relaxed},
    {"BeyondTable", 6, relaxed, relaxed, relaxed, relaxed},
};

INSTANTIATE_TEST_SUITE_P(KolviAtomicsC, MemoryOrderNumbers, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
