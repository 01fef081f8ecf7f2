#include <gtest/gtest.h>

#include <map>

#include "locale/EnvironmentPreferredLanguages.h"

namespace zandurex {
namespace {

struct EnvironmentRow {
  std::string name;
  std::map<std::string, std::string> variables;
  std::vector<std::string> preferred;
};

class Environment : public testing::TestWithParam<EnvironmentRow> {};

TEST_P(Environment, GivesTheLanguagesGettextWouldUse) {
  const auto& variables = GetParam().variables;
  const EnvironmentPreferredLanguages languages([&](const char* name) -> const char* {
    const auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.c_str();
  });
  EXPECT_EQ(languages.preferredLanguages(), GetParam().preferred);
}

const EnvironmentRow kEnvironmentRows[] = {
    {"LangAlone", {{"LANG", "ru_RU.UTF-8"}}, {"ru_RU"}},
    {"LanguageListBeforeTheLocale",
     {{"LANGUAGE", "uk:de_AT@euro::ru"}, {"LANG", "en_US.UTF-8"}},
     {"uk", "de_AT", "ru", "en_US"}},
    {"LcAllBeforeLcMessagesBeforeLang",
     {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "it_IT.UTF-8"}},
     {"fr_FR"}},
    {"LcMessagesBeforeLang", {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "it_IT.UTF-8"}}, {"de_DE"}},
    {"EmptyLcAllIsUnset", {{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, {"es_ES"}},
    {"LanguageIgnoredUnderTheCLocale", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, {}},
    {"LanguageIgnoredWithoutAnyLocale", {{"LANGUAGE", "de"}}, {}},
    {"RepeatsKeptOnce", {{"LANGUAGE", "ru:ru_RU"}, {"LANG", "ru_RU.UTF-8"}}, {"ru", "ru_RU"}},
    {"MalformedEntriesSkipped", {{"LANGUAGE", "de/../x:\xFF:fr"}, {"LANG", "POSIX"}}, {}},
    {"MalformedLanguageEntriesSkipped", {{"LANGUAGE", "de/x:\xFF:fr"}, {"LANG", "it_IT"}}, {"fr", "it_IT"}},
    {"NothingSet", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(EnvironmentPreferredLanguages, Environment, testing::ValuesIn(kEnvironmentRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
