#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> text;  // nothing: null answer
};

class ElapsedText : public testing::TestWithParam<Row> {};

TEST_P(ElapsedText, Writes) {
  const auto answer = test::call(kolvi_elapsed_text, GetParam().request.c_str());
  if (!GetParam().text) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  EXPECT_EQ(answer, R"({"text":")" + *GetParam().text + R"("})");
}

const Row kRows[] = {
    {"CompactZero", R"({"seconds":0,"shape":"compact"})", "0:00"},
    {"CompactMinute", R"({"seconds":65,"shape":"compact"})", "1:05"},
    {"CompactLastBeforeHour", R"({"seconds":3599,"shape":"compact"})", "59:59"},
    {"CompactHour", R"({"seconds":3600,"shape":"compact"})", "1:00:00"},
    {"CompactTenHours", R"({"seconds":36061,"shape":"compact"})", "10:01:01"},
    {"PaddedMinute", R"({"seconds":65,"shape":"padded"})", "01:05"},
    {"PaddedLastBeforeHour", R"({"seconds":3599,"shape":"padded"})", "59:59"},
    {"PaddedHour", R"({"seconds":3600,"shape":"padded"})", "1:00:00"},
    {"TimestampMinute", R"({"seconds":65,"shape":"timestamp"})", "00:01:05"},
    {"TimestampHundredHours", R"({"seconds":360000,"shape":"timestamp"})", "100:00:00"},
    {"NegativeCompact", R"({"seconds":-5,"shape":"compact"})", "0:00"},
    {"NegativePadded", R"({"seconds":-9223372036854775808,"shape":"padded"})", "00:00"},
    {"NegativeTimestamp", R"({"seconds":-1,"shape":"timestamp"})", "00:00:00"},
    {"LargestSeconds", R"({"seconds":9223372036854775807,"shape":"compact"})", "2562047788015215:30:07"},
    {"ShapeAbsentIsPadded", R"({"seconds":65})", "01:05"},
    {"ShapeNullIsPadded", R"({"seconds":65,"shape":null})", "01:05"},
    {"ShapeInCapitalsRefused", R"({"seconds":65,"shape":"Compact"})", std::nullopt},
    {"ShapeAsNumberRefused", R"({"seconds":65,"shape":1})", std::nullopt},
    {"SecondsWithFractionRefused", R"({"seconds":65.0})", std::nullopt},
    {"SecondsAboveInt64Refused", R"({"seconds":9223372036854775808})", std::nullopt},
    {"SecondsNullRefused", R"({"seconds":null})", std::nullopt},
    {"SecondsMissingRefused", R"({"shape":"padded"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ElapsedText, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

TEST(ElapsedShapes, ConstantList) {
  EXPECT_EQ(test::call_constant(kolvi_elapsed_shapes), R"({"shapes":["compact","padded","timestamp"]})");
}

}  // namespace
}  // namespace kolvi
