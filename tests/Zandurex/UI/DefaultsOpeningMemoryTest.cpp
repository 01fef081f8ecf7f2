#include "DefaultsOpeningMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "defaults/JSONFileUserDefaults.h"
#include "settings/InMemoryUserDefaults.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

constexpr const char* key = "recognitionPreparation.lastOpeningSeconds";

TEST(DefaultsOpeningMemoryTest, TheOpeningTimeOutlivesTheDefaultsInstance) {
  test::TemporaryFolder folder;
  {
    JSONFileUserDefaults defaults(folder / "defaults.json");
    defaultsOpeningMemory(defaults).remember(17);
  }
  JSONFileUserDefaults reopened(folder / "defaults.json");
  EXPECT_EQ(defaultsOpeningMemory(reopened).lastOpeningSeconds(), 17);
}

// What the window shows as last time's duration: only a stored positive
// whole number that fits; anything else is unknown (0).
TEST(DefaultsOpeningMemoryTest, OnlyAPositiveWholeNumberIsAKnownDuration) {
  const struct {
    const char* name;
    std::optional<JSONValue> stored;
    int expected;
  } cases[] = {
      {"absent", std::nullopt, 0},
      {"seconds", JSONValue(42), 42},
      {"zero", JSONValue(0), 0},
      {"negative", JSONValue(-3), 0},
      {"fraction", JSONValue(12.5), 0},
      {"text", JSONValue("12"), 0},
      {"beyond int", JSONValue(std::int64_t{1} << 40), 0},
  };
  for (const auto& entry : cases) {
    InMemoryUserDefaults defaults;
    if (entry.stored) defaults.setValue(key, *entry.stored);
    EXPECT_EQ(defaultsOpeningMemory(defaults).lastOpeningSeconds(), entry.expected) << entry.name;
  }
}

}  // namespace
}  // namespace zandurex
