#include <gtest/gtest.h>

#include "localization/LanguageOverrideStore.h"
#include "settings/InMemoryUserDefaults.h"

namespace zandurex {
namespace {

using Code = AppLanguage::Code;

class SystemLanguages final : public PreferredLanguages {
 public:
  explicit SystemLanguages(std::vector<std::string> tags) : tags_(std::move(tags)) {}
  std::vector<std::string> preferredLanguages() const override { return tags_; }

 private:
  std::vector<std::string> tags_;
};

struct ReadRow {
  std::string name;
  std::optional<std::string> stored;  // the stored JSON value
  std::optional<AppLanguage> expected;
};

class Read : public testing::TestWithParam<ReadRow> {};

TEST_P(Read, TakesTheFirstTagsLanguage) {
  InMemoryUserDefaults defaults;
  if (GetParam().stored) defaults.setValue("AppleLanguages", JSONValue::decode(*GetParam().stored));
  const SystemLanguages system({"en-US", "ru-RU"});
  EXPECT_EQ(LanguageOverrideStore::read(defaults, system), GetParam().expected);
}

const ReadRow kReadRows[] = {
    {"Code", R"(["de"])", AppLanguage(Code::de)},
    {"CodeWithRegion", R"(["de-AT", "en"])", AppLanguage(Code::de)},
    {"OtherCaseAndUnderscore", R"(["DE_at"])", AppLanguage(Code::de)},
    {"LeadingSeparatorsAreDropped", R"(["-_uk"])", AppLanguage(Code::uk)},
    {"NotAnInterfaceLanguage", R"(["pt-BR", "de"])", std::nullopt},
    {"OnlySeparators", R"(["-_"])", std::nullopt},
    {"NothingStored", std::nullopt, std::nullopt},
    {"EmptyList", "[]", std::nullopt},
    {"NotAList", R"("de")", std::nullopt},
    {"ListWithANumber", R"(["de", 5])", std::nullopt},
    {"TheSystemsOwnList", R"(["en-US", "ru-RU"])", std::nullopt},
    {"SystemsLanguagesInAnotherOrder", R"(["ru-RU", "en-US"])", AppLanguage(Code::ru)},
};

INSTANTIATE_TEST_SUITE_P(LanguageOverrideStore, Read, testing::ValuesIn(kReadRows),
                         [](const auto& info) { return info.param.name; });

TEST(LanguageOverrideStoreTest, WritesOneCodeOrRemovesTheValue) {
  InMemoryUserDefaults defaults;
  const SystemLanguages system({"fr_FR"});
  LanguageOverrideStore::write(AppLanguage(Code::de), defaults);
  EXPECT_EQ(defaults.value("AppleLanguages"), JSONValue::decode(R"(["de"])"));
  EXPECT_EQ(LanguageOverrideStore::read(defaults, system), Code::de);

  LanguageOverrideStore::write(std::nullopt, defaults);
  EXPECT_FALSE(defaults.value("AppleLanguages"));
  EXPECT_EQ(LanguageOverrideStore::read(defaults, system), std::nullopt);
}

}  // namespace
}  // namespace zandurex
