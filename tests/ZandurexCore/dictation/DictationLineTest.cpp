#include <gtest/gtest.h>

#include "bridge/CoreBridge.h"
#include "dictation/DictationCopyMode.h"
#include "dictation/DictationLine.h"

namespace zandurex {
namespace {

struct StoredLineRow {
  std::string name;
  std::string stored;
  DictationLine expected;
};

void PrintTo(const StoredLineRow& row, std::ostream* out) { *out << row.name; }

class StoredLine : public testing::TestWithParam<StoredLineRow> {};

TEST_P(StoredLine, DecodesThroughTheCore) {
  EXPECT_EQ(nlohmann::json::parse(GetParam().stored).get<DictationLine>(), GetParam().expected);
}

const StoredLineRow kStoredLines[] = {
    {"OnlyText", R"({"text":"привет"})", {"привет", std::nullopt, std::nullopt, std::nullopt}},
    {"OnlyLanguage", R"({"languageCode":"ru"})", {"", "ru", std::nullopt, std::nullopt}},
    {"NullsAreAbsent", R"({"text":"a","languageCode":null,"translated":null})", {"a", std::nullopt, std::nullopt, std::nullopt}},
    {"AllFour", R"({"text":"да","languageCode":"ru","translated":"yes","translatedLanguageCode":"en"})",
     {"да", "ru", "yes", "en"}},
    {"EmptyTranslationStaysPresent", R"({"text":"a","translated":""})", {"a", std::nullopt, "", std::nullopt}},
};

INSTANTIATE_TEST_SUITE_P(DictationLine, StoredLine, testing::ValuesIn(kStoredLines),
                         [](const auto& info) { return info.param.name; });

TEST(DictationLine, ARefusedLineFailsTheWholeList) {
  const auto lines = nlohmann::json::parse(R"([{"text":"good"},{"text":5}])");
  EXPECT_THROW(lines.get<std::vector<DictationLine>>(), CoreBridge::Failure);
  EXPECT_THROW(nlohmann::json("just text").get<DictationLine>(), CoreBridge::Failure);
}

TEST(DictationLine, EncodesOnlyThePresentMembers) {
  const DictationLine line{"hello", std::nullopt, "привет", std::nullopt};
  EXPECT_EQ(nlohmann::json(line).dump(), R"({"text":"hello","translated":"привет"})");
}

TEST(DictationLine, SurvivesARoundTrip) {
  for (const DictationLine& line : {DictationLine{"", std::nullopt, std::nullopt, std::nullopt},
                                    DictationLine{"a 👍", "ru", "", "en"}, DictationLine{"b", std::nullopt, "c", "en"}}) {
    EXPECT_EQ(nlohmann::json(line).get<DictationLine>(), line) << nlohmann::json(line).dump();
  }
}

TEST(DictationCopyMode, RawValuesReadBack) {
  for (const auto& [mode, raw] : {std::pair{DictationCopyMode::original, "original"},
                                 std::pair{DictationCopyMode::translated, "translated"},
                                 std::pair{DictationCopyMode::both, "both"}}) {
    EXPECT_EQ(rawValue(mode), raw);
    EXPECT_EQ(dictationCopyModeNamed(raw), mode);
  }
  EXPECT_EQ(dictationCopyModeNamed("Both"), std::nullopt);
}

}  // namespace
}  // namespace zandurex
