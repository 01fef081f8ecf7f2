#include <gtest/gtest.h>

#include <stdexcept>

#include "diagnostics/DebugLog.h"

namespace zandurex {
namespace {

struct TailRow {
  std::string name;
  std::string text;
  long maxLines;
  std::string expected;
};

class DebugLogTail : public testing::TestWithParam<TailRow> {};

TEST_P(DebugLogTail, Cuts) { EXPECT_EQ(DebugLog::tail(GetParam().text, GetParam().maxLines), GetParam().expected); }

const TailRow kTailRows[] = {
    {"ZeroLinesIsEmpty", "a\nb\n", 0, ""},
    {"NegativeIsEmpty", "a\n", -3, ""},
    {"KeepsFinalLineFeed", "a\nb\nc\n", 2, "b\nc\n"},
    {"WithoutFinalLineFeed", "a\nb\nc", 2, "b\nc"},
    {"FewerLinesUnchanged", "a\nb\n", 5, "a\nb\n"},
    {"ExactlyMaxUnchanged", "a\nb", 2, "a\nb"},
    {"EmptyLinesCount", "a\n\n\nb\n", 2, "\nb\n"},
    {"EmptyText", "", 3, ""},
};

INSTANTIATE_TEST_SUITE_P(Diagnostics, DebugLogTail, testing::ValuesIn(kTailRows),
                         [](const auto& info) { return info.param.name; });

struct PageRow {
  std::string name;
  std::string text;
  long count;
  std::vector<std::string> lines;
  bool hasMore;
};

class DebugLogPage : public testing::TestWithParam<PageRow> {};

TEST_P(DebugLogPage, NewestFirst) {
  const auto page = DebugLog::newestFirstPage(GetParam().text, GetParam().count);
  EXPECT_EQ(page.lines, GetParam().lines);
  EXPECT_EQ(page.hasMore, GetParam().hasMore);
}

const PageRow kPageRows[] = {
    {"TwoOfThree", "a\nb\nc\n", 2, {"c", "b"}, true},
    {"AllThree", "a\nb\nc\n", 3, {"c", "b", "a"}, false},
    {"MoreThanThere", "a\nb\nc", 10, {"c", "b", "a"}, false},
    {"CountZero", "a\nb\nc\n", 0, {}, true},
    {"EmptyText", "", 5, {}, false},
    {"EmptyTextCountZero", "", 0, {}, false},
};

INSTANTIATE_TEST_SUITE_P(Diagnostics, DebugLogPage, testing::ValuesIn(kPageRows),
                         [](const auto& info) { return info.param.name; });

TEST(DebugLogLoad, ThrowingReadFailsAndReportsOnce) {
  int reported = 0;
  const auto result = DebugLog::load(
      10, []() -> std::optional<std::string> { throw std::runtime_error("unreadable"); },
      [&](std::exception_ptr) { ++reported; });
  EXPECT_EQ(result.kind, DebugLog::LoadResult::Kind::failed);
  EXPECT_EQ(reported, 1);
}

TEST(DebugLogLoad, NothingOrEmptyTextIsEmpty) {
  const auto none = DebugLog::load(10, [] { return std::optional<std::string>(); }, {});
  const auto empty = DebugLog::load(10, [] { return std::optional<std::string>(""); }, {});
  EXPECT_EQ(none.kind, DebugLog::LoadResult::Kind::empty);
  EXPECT_EQ(empty.kind, DebugLog::LoadResult::Kind::empty);
}

TEST(DebugLogLoad, TextIsCut) {
  const auto result = DebugLog::load(1, [] { return std::optional<std::string>("a\nb\n"); }, {});
  EXPECT_EQ(result, (DebugLog::LoadResult{DebugLog::LoadResult::Kind::text, "b\n"}));
}

}  // namespace
}  // namespace zandurex
