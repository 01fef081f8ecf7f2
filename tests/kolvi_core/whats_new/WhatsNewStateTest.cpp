#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/AnswerRow.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using test::AnswerRow;

class WhatsNew : public testing::TestWithParam<AnswerRow> {};

TEST_P(WhatsNew, Decides) {
  EXPECT_EQ(test::call(kolvi_whats_new_state, GetParam().request.c_str()), GetParam().answer);
}

// An update to build 120 whose slides describe 120, onboarding closed, 4 slides;
// `extra` adds or overrides members.
std::string launch(const std::string& extra) {
  return R"({"operation":"launch","currentBuild":"120","releaseBuild":"120","isExistingInstallation":true,)"
         R"("onboardingOpen":false,"slideCount":4)" +
         (extra.empty() ? "" : "," + extra) + "}";
}

std::string page(int index, int slides, const std::string& action) {
  return R"({"operation":"page","index":)" + std::to_string(index) + R"(,"slideCount":)" + std::to_string(slides) +
         R"(,"action":")" + action + "\"}";
}

const AnswerRow kLaunchRows[] = {
    {"UpdateToDescribedBuildShows", launch(""), R"({"lastSeenBuild":"120","shouldShow":true})"},
    {"SeenBuildNotShownAgain", launch(R"("lastSeenBuild":"120")"), R"({"lastSeenBuild":"120","shouldShow":false})"},
    {"SlidesForAnotherBuild", launch(R"("currentBuild":"121","lastSeenBuild":"119")"),
     R"({"lastSeenBuild":"121","shouldShow":false})"},
    {"NumericNotTextOrder", launch(R"("currentBuild":"100","releaseBuild":"100","lastSeenBuild":"99")"),
     R"({"lastSeenBuild":"100","shouldShow":true})"},
    {"SeenNeverMovesBack", launch(R"("lastSeenBuild":"130")"), R"({"lastSeenBuild":"130","shouldShow":false})"},
    {"FirstInstallationMarksSeen", launch(R"("isExistingInstallation":false)"),
     R"({"lastSeenBuild":"120","shouldShow":false})"},
    {"OnboardingOpenMarksSeen", launch(R"("onboardingOpen":true)"), R"({"lastSeenBuild":"120","shouldShow":false})"},
    {"NoSlides", launch(R"("slideCount":0)"), R"({"lastSeenBuild":"120","shouldShow":false})"},
    {"NoReleaseBuild", launch(R"("releaseBuild":null)"), R"({"lastSeenBuild":"120","shouldShow":false})"},
    {"UnreadableCurrentKeepsSeen", launch(R"("currentBuild":"1.2","lastSeenBuild":"x")"),
     R"({"lastSeenBuild":"x","shouldShow":false})"},
    {"UnreadableCurrentWithoutSeen", launch(R"("currentBuild":"1.2")"), R"({"lastSeenBuild":null,"shouldShow":false})"},
    {"LetterSeenCountsAsNone", launch(R"("lastSeenBuild":"abc")"), R"({"lastSeenBuild":"120","shouldShow":true})"},
    {"EmptySeenCountsAsNone", launch(R"("lastSeenBuild":"")"), R"({"lastSeenBuild":"120","shouldShow":true})"},
    {"PlusAndLeadingZeros", launch(R"("releaseBuild":"+0120")"), R"({"lastSeenBuild":"120","shouldShow":true})"},
    {"LeadingSpaceUnreadable", launch(R"("releaseBuild":" 120")"), R"({"lastSeenBuild":"120","shouldShow":false})"},
    {"DoublePlusUnreadable", launch(R"("currentBuild":"++120")"), R"({"lastSeenBuild":null,"shouldShow":false})"},
    {"LargestBuild",
     launch(R"("currentBuild":"18446744073709551615","releaseBuild":"18446744073709551615","lastSeenBuild":"18446744073709551614")"),
     R"({"lastSeenBuild":"18446744073709551615","shouldShow":true})"},
    {"BuildAboveRangeUnreadable", launch(R"("currentBuild":"18446744073709551616")"),
     R"({"lastSeenBuild":null,"shouldShow":false})"},
    {"CurrentBuildNumberRefused", launch(R"("currentBuild":120)"), std::nullopt},
    {"ReleaseBuildNumberRefused", launch(R"("releaseBuild":120)"), std::nullopt},
    {"FlagMissingRefused", R"({"operation":"launch","currentBuild":"1","isExistingInstallation":true,"slideCount":1})",
     std::nullopt},
    {"FlagNullRefused", launch(R"("onboardingOpen":null)"), std::nullopt},
    {"NegativeSlidesRefused", launch(R"("slideCount":-1)"), std::nullopt},
    {"FractionalSlidesRefused", launch(R"("slideCount":4.0)"), std::nullopt},
    {"UnknownOperationRefused", launch(R"("operation":"Launch")"), std::nullopt},
    {"OperationMissingRefused", R"({"index":0,"slideCount":1,"action":"next"})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Launch, WhatsNew, testing::ValuesIn(kLaunchRows), test::row_name);

const AnswerRow kPageRows[] = {
    {"NextMoves", page(0, 3, "next"), R"({"index":1,"isFinished":false})"},
    {"NextOnLastFinishes", page(2, 3, "next"), R"({"index":2,"isFinished":true})"},
    {"SkipOnLastFinishes", page(2, 3, "skip"), R"({"index":2,"isFinished":true})"},
    {"SkipMovesLikeNext", page(1, 3, "skip"), R"({"index":2,"isFinished":false})"},
    {"PreviousStopsAtFirst", page(0, 3, "previous"), R"({"index":0,"isFinished":false})"},
    {"PreviousMoves", page(2, 3, "previous"), R"({"index":1,"isFinished":false})"},
    {"StartClampsToLast", page(7, 3, "start"), R"({"index":2,"isFinished":false})"},
    {"NextFromBeyondLastFinishes", page(9, 3, "next"), R"({"index":2,"isFinished":true})"},
    {"SkipAllFinishesClamped", page(5, 3, "skipAll"), R"({"index":2,"isFinished":true})"},
    {"CloseFinishes", page(1, 3, "close"), R"({"index":1,"isFinished":true})"},
    {"NoSlidesStart", page(4, 0, "start"), R"({"index":0,"isFinished":true})"},
    {"NoSlidesNext", page(0, 0, "next"), R"({"index":0,"isFinished":true})"},
    {"NoSlidesPrevious", page(0, 0, "previous"), R"({"index":0,"isFinished":true})"},
    {"LargestIndex",
     R"({"operation":"page","index":18446744073709551615,"slideCount":18446744073709551615,"action":"next"})",
     R"({"index":18446744073709551614,"isFinished":true})"},
    {"CapitalisedActionRefused", page(0, 3, "Next"), std::nullopt},
    {"NegativeIndexRefused", page(-1, 3, "next"), std::nullopt},
    {"IndexAboveRangeRefused",
     R"({"operation":"page","index":18446744073709551616,"slideCount":3,"action":"next"})", std::nullopt},
    {"ActionMissingRefused", R"({"operation":"page","index":0,"slideCount":3})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Page, WhatsNew, testing::ValuesIn(kPageRows), test::row_name);

}  // namespace
}  // namespace kolvi
