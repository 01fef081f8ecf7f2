#include <gtest/gtest.h>

#include "concurrency/KolviAtomicOrdering.h"

namespace zandurex {
namespace {

struct Row {
  std::string name;
  KolviAtomicOrdering ordering;
  std::int32_t raw, load, store, readModifyWrite, failure;
};

class OrderNumbers : public testing::TestWithParam<Row> {};

TEST_P(OrderNumbers, FollowTable) {
  const Row& row = GetParam();
  EXPECT_EQ(static_cast<std::int32_t>(row.ordering), row.raw);
  EXPECT_EQ(atomicOrderingFromRaw(row.raw), row.ordering);
  EXPECT_EQ(loadOrderNumber(row.ordering), row.load);
  EXPECT_EQ(storeOrderNumber(row.ordering), row.store);
  EXPECT_EQ(readModifyWriteOrderNumber(row.ordering), row.readModifyWrite);
  EXPECT_EQ(compareExchangeFailureOrderNumber(row.ordering), row.failure);
}

const Row kRows[] = {
    {"Relaxed", KolviAtomicOrdering::relaxed, 0, 0, 0, 0, 0},
    {"Acquiring", KolviAtomicOrdering::acquiring, 2, 2, 0, 2, 2},
    {"Releasing", KolviAtomicOrdering::releasing, 3, 0, 3, 3, 0},
    {"AcquiringAndReleasing", KolviAtomicOrdering::acquiringAndReleasing, 4, 2, 3, 4, 2},
    {"SequentiallyConsistent", KolviAtomicOrdering::sequentiallyConsistent, 5, 5, 5, 5, 5},
};

INSTANTIATE_TEST_SUITE_P(KolviAtomicOrdering, OrderNumbers, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(KolviAtomicOrdering, RawValuesWithoutCaseGiveNothing) {
  for (const std::int32_t raw : {1, -1, 6, 100}) {
    EXPECT_EQ(atomicOrderingFromRaw(raw), std::nullopt) << raw;
  }
}

}  // namespace
}  // namespace zandurex
