#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "concurrency/KolviMutex.h"

namespace zandurex {
namespace {

TEST(KolviMutex, ThrowingBodyUnlocksAndKeepsChanges) {
  KolviMutex<int> box(1);
  EXPECT_THROW(box.withLock([](int& value) -> int {
    value = 2;
    throw std::runtime_error("body");
  }),
               std::runtime_error);
  EXPECT_EQ(box.withLock([](int& value) { return ++value; }), 3);
}

TEST(KolviMutex, ConcurrentUpdatesAreNotLost) {
  KolviMutex<std::vector<int>> box;
  std::vector<std::jthread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&box, t] {
      for (int i = 0; i < 1000; ++i) box.withLock([&](auto& values) { values.push_back(t); });
    });
  }
  threads.clear();
  EXPECT_EQ(box.withLock([](const auto& values) { return values.size(); }), 4000u);
}

}  // namespace
}  // namespace zandurex
