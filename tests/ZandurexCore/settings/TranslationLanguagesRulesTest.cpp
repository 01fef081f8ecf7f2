#include <gtest/gtest.h>

#include "ZandurexCore/settings/StoreEvents.h"
#include "settings/values/TranslationLanguagesRules.h"

namespace zandurex {
namespace {

using test::StoreEvents;
using T = TranslationTarget;
using Action = TranslationLanguagesAction;

TranslationLanguagesSelection selection(std::vector<T> targets, T target, T subtitles, Direction hover) {
  return {{StylePreset::friendly, std::move(targets), target}, subtitles, hover};
}

struct RuleRow {
  std::string name;
  std::optional<Action> action;  // none: align
  TranslationLanguagesSelection before;
  bool interfaceDefaults;
  std::string after;
};

class Rule : public testing::TestWithParam<RuleRow> {};

TEST_P(Rule, KeepsTheThreeConsumersOnTheLanguageList) {
  const auto& row = GetParam();
  const auto after = row.action ? TranslationLanguagesRules::apply(*row.action, row.before, row.interfaceDefaults)
                                : TranslationLanguagesRules::aligned(row.before);
  EXPECT_EQ(StoreEvents::describe(after), row.after);
  EXPECT_EQ(after.style.preset, StylePreset::friendly);
}

const RuleRow kRuleRows[] = {
    {"RemoveTheOnlyLanguageKeepsIt", Action{Action::Remove{T::en}}, selection({T::en}, T::en, T::en, {T::en, T::en}),
     false, "en target en, subtitles en, hover en>en"},
    {"RemoveMovesEveryUserOfTheLanguage", Action{Action::Remove{T::en}},
     selection({T::en, T::de}, T::en, T::en, {T::de, T::en}), false, "de target de, subtitles de, hover de>de"},
    {"AddKeepsCanonicalOrder", Action{Action::Add{T::uk}}, selection({T::en, T::ru}, T::ru, T::ru, {T::en, T::ru}),
     false, "en,ru,uk target ru, subtitles ru, hover en>ru"},
    {"AddBeforeInCanonicalOrder", Action{Action::Add{T::ru}}, selection({T::en, T::uk}, T::uk, T::en, {T::en, T::uk}),
     false, "en,ru,uk target uk, subtitles en, hover en>uk"},
    {"FreshWithInterfaceDefaults", Action{Action::Fresh{"de"}},
     selection({T::en, T::fr}, T::fr, T::fr, {T::fr, T::en}), true, "en,de target en, subtitles de, hover en>de"},
    {"FreshWithoutInterfaceDefaults", Action{Action::Fresh{"de"}},
     selection({T::en, T::fr}, T::fr, T::fr, {T::fr, T::en}), false, "en,de target en, subtitles en, hover en>en"},
    {"FreshForEnglishInterface", Action{Action::Fresh{"en"}}, selection({T::ja}, T::ja, T::ja, {T::ja, T::ja}), true,
     "en target en, subtitles en, hover en>en"},
    {"FreshForUnknownInterface", Action{Action::Fresh{"pt-BR"}}, selection({T::en}, T::en, T::ru, {T::en, T::ru}),
     true, "en target en, subtitles en, hover en>en"},
    {"ReconcileGathersEveryLanguageInUse", Action{Action::Reconcile{}},
     selection({T::en}, T::zhHant, T::de, {T::ru, T::ja}), false, "en,ru,de,ja,zh-Hant target zh-Hant, subtitles de, hover ru>ja"},
    {"AlignFitsTargetSubtitlesAndHover", std::nullopt, selection({T::de, T::ja, T::de}, T::fr, T::fr, {T::ja, T::fr}),
     false, "de,ja target de, subtitles de, hover ja>de"},
};

INSTANTIATE_TEST_SUITE_P(TranslationLanguagesRules, Rule, testing::ValuesIn(kRuleRows),
                         [](const auto& info) { return info.param.name; });

struct MigrationRow {
  std::string name;
  std::optional<std::string> style, appearance, hover;
  std::string after;
};

class Migration : public testing::TestWithParam<MigrationRow> {};

TEST_P(Migration, ReadsWhateverEarlierVersionsStored) {
  const auto& row = GetParam();
  EXPECT_EQ(StoreEvents::describe(TranslationLanguagesRules::migrated(row.style, row.appearance, row.hover)),
            row.after);
}

const MigrationRow kMigrationRows[] = {
    {"AllThreeRecords", R"({"preset":"prompt","targets":["en"],"target":"en"})", R"({"translationTarget":"de"})",
     R"({"direction":{"from":"ru","to":"ja"}})", "en,ru,de,ja target en, subtitles de, hover ru>ja"},
    {"TargetOutsideStoredList", R"({"targets":["en"],"target":"fr"})", std::nullopt, std::nullopt,
     "en,fr target fr, subtitles en, hover en>en"},
    {"NothingStored", std::nullopt, std::nullopt, std::nullopt, "en target en, subtitles en, hover en>en"},
    {"DocumentsThatAreNotJSON", "{style", "[appearance", "hover", "en target en, subtitles en, hover en>en"},
    {"MembersOfTheWrongType", R"({"preset":1})", R"({"translationTarget":7})", R"({"direction":"ru"})",
     "en target en, subtitles en, hover en>en"},
    {"UnknownLanguagesDropOut", R"({"targets":["xx","uk"]})", R"({"translationTarget":"tlh"})",
     R"({"direction":{"from":"EN","to":"pl"}})", "uk,pl target uk, subtitles uk, hover uk>pl"},
};

INSTANTIATE_TEST_SUITE_P(TranslationLanguagesRules, Migration, testing::ValuesIn(kMigrationRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
