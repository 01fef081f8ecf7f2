#include <gtest/gtest.h>

#include "update_feed/Versions.h"

namespace kolvi::update_feed {
namespace {

struct ParseRow {
  std::string name;
  std::string text;
  std::optional<Version> version;
};

class ParseVersion : public testing::TestWithParam<ParseRow> {};

TEST_P(ParseVersion, ReadsComponents) { EXPECT_EQ(parse_version(GetParam().text), GetParam().version); }

const ParseRow kRows[] = {
    {"ThreeComponents", "1.10.0", Version{1, 10, 0}},
    {"OneComponent", "2", Version{2}},
    {"LeadingZeros", "01.002", Version{1, 2}},
    {"LargestComponent", "9223372036854775807", Version{9223372036854775807}},
    {"ManyComponents", "1.2.3.4.5", Version{1, 2, 3, 4, 5}},
    {"EmptyPart", "1..2", std::nullopt},
    {"LeadingV", "v1.2", std::nullopt},
    {"Suffix", "1.2-beta", std::nullopt},
    {"TrailingDot", "1.2.", std::nullopt},
    {"LeadingDot", ".1", std::nullopt},
    {"EmptyText", "", std::nullopt},
    {"Overflow", "9223372036854775808", std::nullopt},
    {"TwentyDigits", "12345678901234567890", std::nullopt},
    {"PlusSign", "+1.2", std::nullopt},
    {"InnerSpace", "1. 2", std::nullopt},
    {"ArabicIndicDigit", "1.\u0662", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ParseVersion, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi::update_feed
