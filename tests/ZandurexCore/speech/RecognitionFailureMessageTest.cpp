#include "speech/RecognitionFailureMessage.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

TEST(RecognitionFailureMessage, LoadFailureHasAMessageAndCancellationNone) {
  EXPECT_EQ(RecognitionFailureMessage::lookup(RecognitionFailureReason::loadFailed).messageKey,
            "hud.recognitionLoadFailed");
  EXPECT_EQ(RecognitionFailureMessage::lookup(RecognitionFailureReason::cancelled).messageKey, std::nullopt);
}

TEST(RecognitionFailureMessage, CoreKnowsExactlyTheReasonsOfTheEnumeration) {
  EXPECT_EQ(RecognitionFailureMessage::coreReasons(), (std::vector<std::string>{"loadFailed", "cancelled"}));
}

}  // namespace
}  // namespace zandurex
