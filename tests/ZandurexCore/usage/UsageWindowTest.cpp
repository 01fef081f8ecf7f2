#include <gtest/gtest.h>

#include "usage/UsageInteger.h"
#include "usage/UsageWindow.h"

namespace zandurex {
namespace {

JSONValue::Object object(const char* text) { return JSONValue::decode(text).json().get<JSONValue::Object>(); }

TEST(UsageWindowTest, NewWindowIsEmptyAndSendsOnlyLengthBuildAndModel) {
  const UsageWindow window;
  EXPECT_TRUE(window.isEmpty());
  EXPECT_EQ(window.jsonObject(300, std::nullopt, "1.2.0"), object(R"({"build":"1.2.0","windowSeconds":300})"));
  EXPECT_EQ(window.jsonObject(300, "parakeet", "1.2.0"),
            object(R"({"build":"1.2.0","model":"parakeet","windowSeconds":300})"));
}

TEST(UsageWindowTest, FailureAloneMakesAWindow) {
  UsageWindow window;
  ++window.dictationFailures["no_speech"];
  ++window.dictationFailedByLanguage["ru"];
  ++window.dictationFailedByPreset["none"];
  EXPECT_FALSE(window.isEmpty());
  EXPECT_EQ(window.jsonObject(300, std::nullopt, "b").at("dictation"),
            JSONValue::decode(R"({"failed":{"no_speech":1},"failedByLanguage":{"ru":1},"failedByPreset":{"none":1}})"));
}

TEST(UsageWindowTest, KeyboardKindsOutsideTheSixAreNeitherCountedNorSent) {
  UsageWindow undone;
  undone.keyboardByKind["undone"] = 3;
  EXPECT_FALSE(undone.isEmpty());
  EXPECT_EQ(undone.jsonObject(300, std::nullopt, "b").at("keyboard"),
            JSONValue::decode(R"({"byKind":{"undone":3},"count":0})"));
  UsageWindow foreign;
  foreign.keyboardByKind["swipe"] = 3;
  EXPECT_TRUE(foreign.isEmpty());
  EXPECT_FALSE(foreign.jsonObject(300, std::nullopt, "b").contains("keyboard"));
}

TEST(UsageWindowTest, BucketFoldsThroughTheCore) {
  UsageBucket bucket;
  bucket.add(40, 30, 120, 0, 0, 250, 0);
  EXPECT_EQ(bucket.count, 1);
  EXPECT_EQ(bucket.charsPerMinute.sum, 240);
  EXPECT_TRUE(bucket.recognizeMs.isEmpty());  // a zero time is no time
  EXPECT_EQ(bucket.latencyMs.count, 1);       // a zero latency is
  bucket.add(-1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(bucket.count, 2);
  EXPECT_EQ(bucket.seconds.count, 1);
  EXPECT_EQ(bucket.jsonObject().at("sumTranslateMs"), JSONValue(250));
}

TEST(UsageWindowTest, DictationFoldDerivesSpeechAndCountsTailTimeouts) {
  UsageBucket bucket;
  bucket.addDictation(10, 40, 12, 0.5, 0, 0, true);
  EXPECT_TRUE(bucket.charsPerMinute.isEmpty());  // no speech left after the latency
  EXPECT_EQ(bucket.tailTimeouts, 1);
  bucket.addDictation(10, 40, 2, 0, 0, 0, false);
  EXPECT_EQ(bucket.charsPerMinute.sum, 300);
  EXPECT_EQ(bucket.tailTimeouts, 1);
}

TEST(UsageWindowTest, NonFiniteFigureIsSkippedNeverStored) {
  MetricSummary summary;
  summary.add(std::numeric_limits<double>::quiet_NaN());
  summary.add(std::numeric_limits<double>::infinity());
  EXPECT_TRUE(summary.isEmpty());
  summary.add(2.5);
  EXPECT_EQ(summary.jsonObject("seconds"),
            (std::map<std::string, std::int64_t>{{"maxSeconds", 3}, {"minSeconds", 3}, {"sumSeconds", 3}}));
}

TEST(UsageWindowTest, IntegerFormRoundsAndCaps) {
  EXPECT_EQ(UsageInteger::from(2.5), 3);
  EXPECT_EQ(UsageInteger::from(0.4), 0);
  EXPECT_EQ(UsageInteger::from(1.5e9), 999'999'999);
  EXPECT_EQ(UsageInteger::maximum(), 999'999'999);
  EXPECT_DOUBLE_EQ(UsageInteger::limits().minimumSpeechSeconds, 0.1);
}

TEST(UsageWindowTest, StoredFormRoundTrips) {
  UsageWindow window;
  window.plainDictation.addDictation(10, 40, 2, 0.5, 0, 0, true);
  window.dictationByLanguage["ru"] = 1;
  window.keyboardByKind["typo"] = 2;
  EXPECT_EQ(nlohmann::json(window).get<UsageWindow>(), window);
}

TEST(UsageWindowTest, OlderStoredFormReadsWithEmptyNewMaps) {
  nlohmann::json stored = UsageWindow{};
  stored.erase("keyboardByKind");
  stored.erase("dictationByCompute");
  stored.erase("secretaryByCompute");
  stored["hover"].erase("tailTimeouts");
  EXPECT_EQ(stored.get<UsageWindow>(), UsageWindow{});
  stored.erase("hoverByPair");
  EXPECT_THROW(stored.get<UsageWindow>(), nlohmann::json::exception);
}

TEST(UsageWindowTest, SummaryWithFractionalCountDoesNotRead) {
  nlohmann::json stored = UsageWindow{};
  stored["secretary"]["chars"]["count"] = 2.0;
  EXPECT_THROW(stored.get<UsageWindow>(), nlohmann::json::exception);
}

}  // namespace
}  // namespace zandurex
