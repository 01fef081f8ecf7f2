#include "AutoKeyboard/KeyboardReportDraft.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

struct SentenceCase {
  const char* text;
  const char* sentence;
};

class LastSentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(LastSentence, CutsTheLastSentenceOfTheLastLine) {
  EXPECT_EQ(KeyboardReportDraft::lastSentence(GetParam().text), GetParam().sentence) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    KeyboardReportDraft, LastSentence,
    testing::Values(SentenceCase{"First one. ghbdtn vbh", "ghbdtn vbh"}, SentenceCase{"Pi is 3.14 now", "Pi is 3.14 now"},
                    SentenceCase{"Stop it!", "Stop it!"}, SentenceCase{"Когда? Сейчас! руддщ", "руддщ"},
                    SentenceCase{"Wait\u2026 then go", "then go"}, SentenceCase{"one\n\ntwo. three\r\n  ", "three"},
                    SentenceCase{"first line\u2028  second line ", "second line"}, SentenceCase{" \t\u00A0 ", ""},
                    SentenceCase{"", ""}, SentenceCase{"e.g.x done.\tnext", "next"},
                    SentenceCase{"Hi \U0001F600. \U0001F600 there", "\U0001F600 there"}));

}  // namespace
}  // namespace zandurex
