#include <gtest/gtest.h>

#include "app/FirstRunDefaults.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"

namespace zandurex {
namespace {

using Code = AppLanguage::Code;
using T = TranslationTarget;

struct SeedRow {
  std::string name;
  bool savedAppearance;  // not a first run
  AppLanguage language;
  std::vector<T> expectedSources;
  std::optional<std::string> expectedPreset;
};

class FirstRunSeeding : public testing::TestWithParam<SeedRow> {};

TEST_P(FirstRunSeeding, SeedsByInterfaceLanguageOnlyOnAFirstRun) {
  const auto defaults = std::make_shared<InMemoryUserDefaults>();
  const auto storage = std::make_shared<UserDefaultsStorage>(defaults);
  if (GetParam().savedAppearance) {
    AppearanceStore earlier(storage, false);
    auto appearance = earlier.appearance();
    appearance.otherMembers["sourceLanguages"] = JSONValue(JSONValue::Array{"ru"});
    appearance.includesGeneralTerms = false;
    earlier.setAppearance(appearance);
  }
  AppearanceStore store(storage, GetParam().savedAppearance);
  const auto before = FirstRunDefaults::sourceLanguages(store.appearance());
  FirstRunDefaults::seedTranslationTargets(store, GetParam().language);
  FirstRunDefaults::seedSourceLanguages(store, GetParam().language);
  FirstRunDefaults::seedTermPreset(store, GetParam().language);
  const auto expectedSources = GetParam().expectedSources.empty() ? before : GetParam().expectedSources;
  EXPECT_EQ(FirstRunDefaults::sourceLanguages(store.appearance()), expectedSources);
  EXPECT_EQ(store.appearance().termPresetID, GetParam().expectedPreset);
}

const SeedRow kSeedRows[] = {
    {"GermanFirstRunReadsEnglishThenGerman", false, Code::de, {T::en, T::de}, std::nullopt},
    {"ItalianFirstRun", false, Code::it, {T::en, T::it}, std::nullopt},
    {"RussianFirstRunGetsTheDevelopersPreset", false, Code::ru, {}, "developers"},
    {"LaterRunChangesNothing", true, Code::de, {T::ru}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(FirstRunDefaults, FirstRunSeeding, testing::ValuesIn(kSeedRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
