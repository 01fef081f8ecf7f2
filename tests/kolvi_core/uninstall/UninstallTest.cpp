#include <gtest/gtest.h>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

class UninstallAction : public testing::TestWithParam<test::AnswerRow> {};

TEST_P(UninstallAction, AnswersTheKindsAction) {
  EXPECT_EQ(test::call(kolvi_uninstall_action, GetParam().request.c_str()), GetParam().answer);
}

const test::AnswerRow kRows[] = {
    {"HistoryKept", R"({"kind":"history"})", R"({"action":"keep"})"},
    {"RecordingsKept", R"({"kind":"meetingRecordings"})", R"({"action":"keep"})"},
    {"RecognitionModelsAsked", R"({"kind":"recognitionModels"})", R"({"action":"ask"})"},
    {"AudioQuarantineRemoved", R"({"kind":"audioQuarantine"})", R"({"action":"remove"})"},
    {"SettingsRemoved", R"({"kind":"settings"})", R"({"action":"remove"})"},
    {"CaseDiffers", R"({"kind":"History"})", std::nullopt},
    {"UnknownKind", R"({"kind":"models"})", std::nullopt},
    {"NullKind", R"({"kind":null})", std::nullopt},
    {"Missing", R"({})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, UninstallAction, testing::ValuesIn(kRows), test::row_name);

TEST(UninstallKinds, TenKindsInOrderWithReasons) {
  const auto text = test::call_constant(kolvi_uninstall_kinds);
  const auto kinds = Json::parse(text).at("kinds");
  ASSERT_EQ(kinds.size(), 10u);
  EXPECT_EQ(kinds.front().dump(),
            R"({"action":"remove","kind":"settings","why":"наше рабочее: человек их не создавал"})");
  EXPECT_EQ(kinds.back().dump(), R"({"action":"ask","kind":"intelligenceModels","why":"то же самое, и восстановимо"})");
  for (const auto& row : kinds) {
    const auto request = Json{{"kind", row.at("kind")}}.dump();
    const auto expected = Json{{"action", row.at("action")}}.dump();
    EXPECT_EQ(test::call(kolvi_uninstall_action, request.c_str()), expected);
  }
}

}  // namespace
}  // namespace kolvi
