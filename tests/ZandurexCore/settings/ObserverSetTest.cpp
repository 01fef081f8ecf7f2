#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "settings/ObserverSet.h"

namespace zandurex {
namespace {

TEST(ObserverSetTest, EveryRegisteredObserverHearsEveryChange) {
  ObserverSet<int> set;
  std::vector<int> first, second;
  const auto firstToken = set.observe([&](int value) { first.push_back(value); });
  const auto secondToken = set.observe([&](int value) { second.push_back(value); });
  set.notify(1);
  set.notify(2);
  EXPECT_EQ(first, (std::vector{1, 2}));
  EXPECT_EQ(second, (std::vector{1, 2}));
}

TEST(ObserverSetTest, RegisteringCallsNothingAndADroppedTokenIsNeverCalled) {
  ObserverSet<int> set;
  int calls = 0;
  { const auto dropped = set.observe([&](int) { ++calls; }); }
  static_cast<void>(set.observe([&](int) { ++calls; }));  // token discarded at once
  set.notify(1);
  EXPECT_EQ(calls, 0);
}

TEST(ObserverSetTest, ObserverKeepsItsOwnStateAcrossCalls) {
  ObserverSet<int> set;
  int seen = 0;
  const auto token = set.observe([count = 0, &seen](int) mutable { seen = ++count; });
  for (int i = 0; i < 3; ++i) set.notify(i);
  EXPECT_EQ(seen, 3);
}

TEST(ObserverSetTest, ObserverRegisteredDuringACallFirstHearsTheNextChange) {
  ObserverSet<int> set;
  std::vector<int> late;
  std::optional<ObserverToken> lateToken;
  const auto token = set.observe([&](int) {
    if (!lateToken) lateToken = set.observe([&](int value) { late.push_back(value); });
  });
  set.notify(1);
  EXPECT_TRUE(late.empty());
  set.notify(2);
  EXPECT_EQ(late, std::vector{2});
}

TEST(ObserverSetTest, ObserverReleasingItsOwnTokenHearsNoMore) {
  ObserverSet<int> set;
  std::vector<int> heard;
  std::optional<ObserverToken> token;
  token = set.observe([&](int value) {
    heard.push_back(value);
    token.reset();  // the call under way still completes
  });
  set.notify(1);
  set.notify(2);
  EXPECT_EQ(heard, std::vector{1});
}

TEST(ObserverSetTest, TokenMayOutliveItsSet) {
  auto set = std::make_unique<ObserverSet<int>>();
  auto token = set->observe([](int) {});
  set.reset();
  token = ObserverToken();  // released after the set: nothing to remove
  SUCCEED();
}

TEST(ObserverSetTest, MovedTokenKeepsTheRegistrationAndReplacedOneEndsIt) {
  ObserverSet<int> set;
  std::vector<int> first, second;
  auto token = set.observe([&](int value) { first.push_back(value); });
  auto moved = std::move(token);
  set.notify(1);
  moved = set.observe([&](int value) { second.push_back(value); });
  set.notify(2);
  EXPECT_EQ(first, std::vector{1});
  EXPECT_EQ(second, std::vector{2});
}

}  // namespace
}  // namespace zandurex
