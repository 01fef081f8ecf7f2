#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> language;  // nothing: null answer
};

class InterfaceLanguage : public testing::TestWithParam<Row> {};

TEST_P(InterfaceLanguage, Picks) {
  const auto answer = test::call(kolvi_interface_language, GetParam().request.c_str());
  if (!GetParam().language) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  EXPECT_EQ(answer, "{\"language\":\"" + *GetParam().language + "\"}");
}

const Row kRows[] = {
    {"ChosenUpperCase", R"({"chosen":"DE"})", "de"},
    {"ChosenWithRegionUnderscore", R"({"chosen":"uk_UA"})", "uk"},
    {"UnsupportedChosenPassedOver", R"({"chosen":"pt","preferred":["it"]})", "it"},
    {"FirstSupportedPreferred", R"({"preferred":["pt-BR","ru-RU","en-US"]})", "ru"},
    {"ScriptAndRegionUnsupported", R"({"preferred":["zh-Hans-CN"]})", "en"},
    {"EmptyList", R"({"preferred":[]})", "en"},
    {"EmptyObject", R"({})", "en"},
    {"NonStringElementMeansEmpty", R"({"preferred":["ru",5]})", "en"},
    {"LeadingHyphenIsEmpty", R"({"chosen":"-de"})", "en"},
    {"WholeWordDoesNotMatch", R"({"chosen":"english"})", "en"},
    {"ChosenNullPreferredDecides", R"({"chosen":null,"preferred":["fr"]})", "fr"},
    {"DottedCapitalIKeepsItsDot", R"({"chosen":"İT"})", "en"},
    {"AnyPlatformSame", R"({"platform":"linux","chosen":"es"})", "es"},
    {"ChosenNumberRefused", R"({"chosen":5})", std::nullopt},
    {"PlatformNumberRefused", R"({"platform":1})", std::nullopt},
    {"ArrayRequestRefused", R"([])", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, InterfaceLanguage, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(InterfaceLanguages, ConstantTable) {
  EXPECT_EQ(test::call_constant(kolvi_interface_languages),
            R"({"fallback":"en","languages":["uk","en","ru","de","es","fr","it"]})");
}

}  // namespace
}  // namespace kolvi
