#include "AutoKeyboard/LayoutFixLayout.h"

#include <gtest/gtest.h>

#include <vector>

namespace zandurex {
namespace {

LayoutFixLayout sample(std::optional<std::int64_t> keyboardType) {
  return {"xkb:ru", "ru", false, keyboardType, {{"0", "ф"}, {"0s", "Ф"}, {"0c", "Ф"}, {"0sc", "ф"}}};
}

TEST(LayoutFixLayout, WithoutKeyboardTypeTheKeyIsLeftOutAndReadsBackAbsent) {
  const nlohmann::json json = sample(std::nullopt);
  EXPECT_FALSE(json.contains("keyboardType"));
  EXPECT_EQ(json.get<LayoutFixLayout>(), sample(std::nullopt));
}

TEST(LayoutFixLayout, RoundTripsWithKeyboardTypeInFieldOrder) {
  const nlohmann::ordered_json json = sample(40);
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "language", "asciiCapable", "keyboardType", "table"}));
  EXPECT_EQ(nlohmann::json::parse(json.dump()).get<LayoutFixLayout>(), sample(40));
}

TEST(LayoutFixLayout, DiffersByKeyboardTypeAlone) { EXPECT_NE(sample(40), sample(std::nullopt)); }

TEST(LayoutFixLayout, MissingOrMistypedRequiredMemberFails) {
  const nlohmann::json whole = sample(std::nullopt);
  for (const char* key : {"id", "language", "asciiCapable", "table"}) {
    auto missing = whole;
    missing.erase(key);
    EXPECT_THROW(missing.get<LayoutFixLayout>(), nlohmann::json::exception) << key;
  }
  auto mistyped = whole;
  mistyped["asciiCapable"] = 1;
  EXPECT_THROW(mistyped.get<LayoutFixLayout>(), nlohmann::json::exception);
}

TEST(LayoutFixLayout, ListFailsAsAWholeWhenOneLayoutIsBroken) {
  nlohmann::json broken = sample(std::nullopt);
  broken.erase("table");
  const nlohmann::json list = {nlohmann::json(sample(std::nullopt)), broken};
  EXPECT_THROW(list.get<std::vector<LayoutFixLayout>>(), nlohmann::json::exception);
}

}  // namespace
}  // namespace zandurex
