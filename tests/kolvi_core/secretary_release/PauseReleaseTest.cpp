#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class SecretaryPauseRelease : public testing::TestWithParam<AnswerRow> {};

TEST_P(SecretaryPauseRelease, Releases) {
  EXPECT_EQ(test::call(kolvi_secretary_pause_release, GetParam().request.c_str()), GetParam().answer);
}

// One second at 16 kHz; «как» confirmed, «дела у тебя» the unconfirmed tail.
#define WINDOW R"("confirmed":"как","latest":"как дела у тебя","wordStarts":[0,4000,8000,9600],"windowSamples":16000)"
#define GROWN R"("grown":["Привет","как"])"

const AnswerRow kRows[] = {
    {"ReleasesTailWordsBeforePause", "{" GROWN "," WINDOW R"(,"released":["Привет"],"silences":[10000]})",
     R"({"append":["как","дела","у"],"released":2,"releasedNow":2,"revisions":0})"},
    {"CarriedWordsAreNotRepeated", "{" GROWN "," WINDOW R"(,"released":["Привет","как","дела","у"],"silences":[10000]})",
     R"({"append":[],"released":2,"releasedNow":0,"revisions":0})"},
    {"LaterPauseReleasesNextWord", "{" GROWN "," WINDOW R"(,"released":["Привет","как","дела","у"],"silences":[12000]})",
     R"({"append":["тебя"],"released":3,"releasedNow":1,"revisions":0})"},
    {"ShorterMarginAtLowerRate", "{" GROWN "," WINDOW R"(,"released":["Привет"],"silences":[10000],"sampleRate":2000})",
     R"({"append":["как","дела","у","тебя"],"released":3,"releasedNow":3,"revisions":0})"},
    {"SilenceAtZeroIsNoPause", "{" GROWN "," WINDOW R"(,"released":["Привет"],"silences":[0]})",
     R"({"append":["как"],"released":0,"releasedNow":0,"revisions":0})"},
    {"SilenceBeyondWindowIsNoPause", "{" GROWN "," WINDOW R"(,"released":["Привет"],"silences":[16001]})",
     R"({"append":["как"],"released":0,"releasedNow":0,"revisions":0})"},
    {"WordStartsMismatchNoTail",
     R"({"grown":["Привет","как"],"released":["Привет"],"confirmed":"как","latest":"как дела у тебя","wordStarts":[0,4000,8000],"windowSamples":16000,"silences":[10000]})",
     R"({"append":["как"],"released":0,"releasedNow":0,"revisions":0})"},
    {"ConfirmedNotHeadOfLatestNoTail",
     R"({"grown":["Привет","как"],"released":["Привет"],"confirmed":"так","latest":"как дела у тебя","wordStarts":[0,4000,8000,9600],"windowSamples":16000,"silences":[10000]})",
     R"({"append":["как"],"released":0,"releasedNow":0,"revisions":0})"},
    {"CarriedWordsMustOpenTail", "{" GROWN "," WINDOW R"(,"released":["Привет","как","дела","мы"],"silences":[12000]})",
     R"({"append":[],"released":2,"releasedNow":0,"revisions":0})"},
    {"AnchorFoundByComparisonForm", R"({"grown":["привет","Как,"],"released":["Привет","как"]})",
     R"({"append":[],"released":0,"releasedNow":0,"revisions":0})"},
    {"RevisedInsertedWordCounted", R"({"grown":["Привет","так"],"released":["Привет","как"]})",
     R"({"append":[],"released":0,"releasedNow":0,"revisions":1})"},
    {"EmptyRequest", R"({})", R"({"append":[],"released":0,"releasedNow":0,"revisions":0})"},
    {"NullsMeanDefaults",
     R"({"grown":null,"released":null,"confirmed":null,"latest":null,"wordStarts":null,"silences":null,"windowSamples":null,"sampleRate":null})",
     R"({"append":[],"released":0,"releasedNow":0,"revisions":0})"},
    {"ZeroSampleRateRefused", R"({"sampleRate":0})", std::nullopt},
    {"NegativeSampleRateRefused", R"({"sampleRate":-16000})", std::nullopt},
    {"StringSampleRateRefused", R"({"sampleRate":"16000"})", std::nullopt},
    {"StringGrownRefused", R"({"grown":"Привет"})", std::nullopt},
    {"NumberInReleasedRefused", R"({"released":["a",1]})", std::nullopt},
    {"NegativeWordStartRefused", R"({"wordStarts":[-1]})", std::nullopt},
    {"FractionalSilenceRefused", R"({"silences":[1.5]})", std::nullopt},
    {"NegativeWindowRefused", R"({"windowSamples":-1})", std::nullopt},
    {"NumberLatestRefused", R"({"latest":5})", std::nullopt},
    {"ArrayRequestRefused", R"([])", std::nullopt},
};

#undef WINDOW
#undef GROWN

INSTANTIATE_TEST_SUITE_P(Core, SecretaryPauseRelease, testing::ValuesIn(kRows), test::row_name);

}  // namespace
}  // namespace kolvi
