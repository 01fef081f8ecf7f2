#include <gtest/gtest.h>

#include "settings/InMemoryUserDefaults.h"
#include "usage/KeyboardUsageKind.h"
#include "usage/UsageConsentStore.h"
#include "usage/UsageCounters.h"
#include "usage/UsageModeName.h"

namespace zandurex {
namespace {

TEST(UsageModeNameTest, TableAndUnknownCombos) {
  EXPECT_EQ(UsageModeName::text("optionSpace"), "plain");
  EXPECT_EQ(UsageModeName::text("optionCtrlSpace"), "translate");
  EXPECT_EQ(UsageModeName::text("promptDictation"), "prompt");
  EXPECT_EQ(UsageModeName::text("optionCmdSpace"), "secretary");
  EXPECT_EQ(UsageModeName::text("OptionSpace"), "OptionSpace");  // unknown: as given
}

TEST(KeyboardUsageKindTest, RawValuesRoundTripAndMatchTheCore) {
  std::vector<std::string> raw;
  for (const auto kind : allKeyboardUsageKinds) {
    raw.emplace_back(rawValue(kind));
    EXPECT_EQ(keyboardUsageKind(rawValue(kind)), kind);
  }
  EXPECT_EQ(keyboardUsageKindCoreNames(), raw);
  EXPECT_EQ(keyboardUsageKind("Typo"), std::nullopt);
}

TEST(DictationFailureReasonTest, MapKeysUseUnderscores) {
  EXPECT_EQ(rawValue(DictationFailureReason::noSpeech), "no_speech");
  EXPECT_EQ(rawValue(DictationFailureReason::modelLoad), "model_load");
  EXPECT_EQ(rawValue(DictationFailureReason::cancelled), "cancelled");
}

struct ConsentRow {
  std::string name;
  std::optional<JSONValue> stored;
  std::optional<bool> enabled;
};

class UsageConsent : public testing::TestWithParam<ConsentRow> {};

TEST_P(UsageConsent, TriState) {
  auto defaults = std::make_shared<InMemoryUserDefaults>();
  if (GetParam().stored) defaults->setValue("license.usageReportingEnabled", *GetParam().stored);
  EXPECT_EQ(UsageConsentStore(defaults).enabled(), GetParam().enabled);
}

const ConsentRow kConsentRows[] = {
    {"Given", JSONValue(true), true},
    {"Refused", JSONValue(false), false},
    {"NothingStored", std::nullopt, std::nullopt},
    {"TextIsUndecided", JSONValue("yes"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Usage, UsageConsent, testing::ValuesIn(kConsentRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
