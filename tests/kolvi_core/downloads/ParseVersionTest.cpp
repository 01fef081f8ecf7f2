#include "downloads/ParseVersion.h"

#include <gtest/gtest.h>

#include <compare>
#include <ostream>

namespace kolvi::downloads {
namespace {

using Version = std::optional<std::vector<std::uint64_t>>;

struct Row {
  std::string name;
  std::string text;
  Version version;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name << ": " << row.text; }

class ParseVersion : public testing::TestWithParam<Row> {};

TEST_P(ParseVersion, Reads) { EXPECT_EQ(parse_version(GetParam().text), GetParam().version); }

const Row kRows[] = {
    {"ThreeComponents", "1.10.0", std::vector<std::uint64_t>{1, 10, 0}},
    {"OneComponent", "2", std::vector<std::uint64_t>{2}},
    {"LeadingZeros", "01.002", std::vector<std::uint64_t>{1, 2}},
    {"LargestComponent", "9223372036854775807", std::vector<std::uint64_t>{9223372036854775807u}},
    {"ComponentOverflows", "9223372036854775808", std::nullopt},
    {"TwentyDigits", "1.12345678901234567890", std::nullopt},
    {"EmptyText", "", std::nullopt},
    {"EmptyComponent", "1..2", std::nullopt},
    {"TrailingDot", "1.2.", std::nullopt},
    {"LeadingDot", ".1", std::nullopt},
    {"LeadingV", "v1.2", std::nullopt},
    {"Suffix", "1.2-beta", std::nullopt},
    {"Sign", "+1.2", std::nullopt},
    {"Space", "1. 2", std::nullopt},
    {"ArabicIndicDigit", "1.\u0662", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ParseVersion, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

// The update check orders versions by their component lists, not by text.
TEST(ParseVersion, NumericOrder) {
  EXPECT_GT(*parse_version("100"), *parse_version("99"));
  EXPECT_GT(*parse_version("1.10"), *parse_version("1.9"));
}

}  // namespace
}  // namespace kolvi::downloads
