#include "speech/UnknownToken.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace zandurex {
namespace {

std::atomic<int> calls = 0;

char* countingCore(const char* request) {
  ++calls;
  return kolvi_unknown_token_clean(request);
}

char* refusingCore(const char*) {
  ++calls;
  return nullptr;
}

struct CleanRow {
  std::string name;
  std::string text;
  std::string before;
  CoreFunction core;
  std::string expected;
  int coreCalls;
};

class UnknownTokenTest : public testing::TestWithParam<CleanRow> {};

TEST_P(UnknownTokenTest, MarksAreRepairedThroughTheCoreOnlyWhenPresent) {
  calls = 0;
  EXPECT_EQ(UnknownToken::cleaned(GetParam().text, GetParam().before, GetParam().core), GetParam().expected);
  EXPECT_EQ(calls, GetParam().coreCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnknownTokenTest,
    testing::ValuesIn(std::vector<CleanRow>{
        {"NoMark", "привет мир", "раньше", countingCore, "привет мир", 0},
        {"UpperCaseMarkIsNoMark", "a <UNK> b", "", countingCore, "a <UNK> b", 0},
        {"InsideAWord", "пр<unk>дложение", "", countingCore, "предложение", 1},
        {"SentenceStart", "<unk>сть", "Готово.", countingCore, "Есть", 1},
        {"RemovedAndTidied", "hello <unk> , world", "", countingCore, "hello, world", 1},
        {"RefusedCall", "пр<unk>дложение", "", refusingCore, "пр<unk>дложение", 1},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
