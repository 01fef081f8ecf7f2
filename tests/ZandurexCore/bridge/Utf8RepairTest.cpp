#include <gtest/gtest.h>

#include "bridge/Utf8Repair.h"

namespace zandurex {
namespace {

struct Row {
  std::string name;
  std::string bytes;
  std::string repaired;
};

class Utf8Repair : public testing::TestWithParam<Row> {};

TEST_P(Utf8Repair, ReplacesMaximalSubparts) {
  EXPECT_EQ(repairedUtf8(GetParam().bytes), GetParam().repaired);
}

// n replacement characters.
std::string fffd(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "\xEF\xBF\xBD";
  return out;
}

// Octal escapes where a letter follows, since a hex escape would swallow it.
const Row kRows[] = {
    {"ValidUnchanged", "aж€😀", "aж€😀"},
    {"Empty", "", ""},
    {"LoneContinuation", "a\200b", "a" + fffd(1) + "b"},
    {"ImpossibleBytes", "\xFF\xFE", fffd(2)},
    {"CutOffAtEnd", "a\xE2\x82", "a" + fffd(1)},
    {"CutOffBeforeAscii", "\360\237\230a", fffd(1) + "a"},
    {"OverlongTwoBytes", "\xC0\xAF", fffd(2)},
    {"OverlongThreeBytes", "\xE0\x80\xAF", fffd(3)},
    {"Surrogate", "\xED\xA0\x80", fffd(3)},
    {"BeyondLastCodePoint", "\xF4\x90\x80\x80", fffd(4)},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
};

INSTANTIATE_TEST_SUITE_P(Bridge, Utf8Repair, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
