#include <gtest/gtest.h>

#include "settings/InMemoryUserDefaults.h"
#include "support/UserDefaultsContract.h"

namespace zandurex::test {
namespace {

INSTANTIATE_TEST_SUITE_P(InMemory, UserDefaultsContract,
                         testing::Values([] { return std::make_shared<InMemoryUserDefaults>(); }));

TEST(InMemoryUserDefaultsTest, KeepsEachUnreadableValueAsideOnce) {
  InMemoryUserDefaults defaults;
  defaults.keepAside("k", JSONValue(1));
  defaults.keepAside("k", JSONValue(1));
  defaults.keepAside("k", JSONValue(2));
  ASSERT_EQ(defaults.keptAside().size(), 2u);
  EXPECT_EQ(defaults.keptAside()[1].value, JSONValue(2));
}

}  // namespace
}  // namespace zandurex::test
