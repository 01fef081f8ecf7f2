#pragma once
// What every UserDefaults implementation does alike. An executable that
// includes this instantiates the suite with a factory of fresh instances:
//   INSTANTIATE_TEST_SUITE_P(Name, UserDefaultsContract, testing::Values(factory));
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "settings/UserDefaults.h"

namespace zandurex::test {

using UserDefaultsFactory = std::function<std::shared_ptr<UserDefaults>()>;

class UserDefaultsContract : public testing::TestWithParam<UserDefaultsFactory> {
 protected:
  std::shared_ptr<UserDefaults> defaults = GetParam()();
};

TEST_P(UserDefaultsContract, KeepsEachValueAsSet) {
  EXPECT_FALSE(defaults->value("missing"));
  const auto document = JSONValue::decode(R"({"a":[1,2.5,"три",null],"b":{"c":true}})");
  defaults->setValue("document", document);
  defaults->setValue("minutes", JSONValue(50));
  defaults->setValue("size", JSONValue(13.0));
  EXPECT_EQ(defaults->value("document"), document);
  EXPECT_EQ(defaults->value("minutes")->serialized(), "50");
  EXPECT_EQ(defaults->value("size")->serialized(), "13.0");
}

TEST_P(UserDefaultsContract, ReplacesAndRemoves) {
  defaults->setValue("key", JSONValue("old"));
  defaults->setValue("key", JSONValue("new"));
  EXPECT_EQ(defaults->value("key"), JSONValue("new"));
  defaults->removeValue("key");
  defaults->removeValue("never set");
  EXPECT_FALSE(defaults->value("key"));
}

TEST_P(UserDefaultsContract, WritesFromManyThreadsAllLand) {
  std::vector<std::thread> writers;
  for (int writer = 0; writer < 8; ++writer) {
    writers.emplace_back([this, writer] {
      for (int n = 0; n < 10; ++n) defaults->setValue("w" + std::to_string(writer), JSONValue(n));
    });
  }
  for (auto& writer : writers) writer.join();
  for (int writer = 0; writer < 8; ++writer) EXPECT_EQ(defaults->value("w" + std::to_string(writer)), JSONValue(9));
}

}  // namespace zandurex::test
