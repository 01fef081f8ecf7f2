#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: null answer
};

class RecognitionFailure : public testing::TestWithParam<Row> {};

TEST_P(RecognitionFailure, GivesMessageKey) {
  EXPECT_EQ(test::call(kolvi_recognition_failure, GetParam().request.c_str()), GetParam().answer);
}

const Row kRows[] = {
    {"LoadFailed", R"({"reason":"loadFailed"})", R"({"messageKey":"hud.recognitionLoadFailed"})"},
    {"CancelledShowsNothing", R"({"reason":"cancelled"})", R"({"messageKey":null})"},
    {"UnknownReasonRefused", R"({"reason":"timeout"})", std::nullopt},
    {"ReasonAsNumberRefused", R"({"reason":1})", std::nullopt},
    {"MissingReasonRefused", R"({})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, RecognitionFailure, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(RecognitionFailureReasons, ConstantList) {
  EXPECT_EQ(test::call_constant(kolvi_recognition_failure_reasons), R"({"reasons":["loadFailed","cancelled"]})");
}

}  // namespace
}  // namespace kolvi
