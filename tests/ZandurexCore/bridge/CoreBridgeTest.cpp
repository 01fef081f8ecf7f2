#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "ZandurexCore/bridge/FakeCore.h"
#include "bridge/CoreBridge.h"
#include "bridge/JSONValue.h"
#include "kolvi_core.h"
#include "logging/SystemLog.h"

namespace zandurex {
namespace {

using test::FakeCore;

// Member order on purpose not alphabetical: the request keeps it.
struct Reading {
  double level = 0;
  std::vector<double> history;
};
ZANDUREX_JSON_RECORD(Reading, level, history)

struct Width {
  double width = 0;
};
ZANDUREX_JSON_RECORD(Width, width)

struct LanguageRequest {
  std::vector<std::string> preferred;
  std::optional<std::string> chosen;
};
ZANDUREX_JSON_RECORD(LanguageRequest, preferred, chosen)

struct LanguageAnswer {
  std::string language;
};
ZANDUREX_JSON_RECORD(LanguageAnswer, language)

class CoreBridgeTest : public testing::Test {
 protected:
  void SetUp() override { FakeCore::reset(); }
  void TearDown() override { FakeCore::reset(); }
};

TEST_F(CoreBridgeTest, TextCallPassesRequestAndCopiesAnswer) {
  FakeCore::answerWith(R"({"b":1})");
  EXPECT_EQ(CoreBridge::call(FakeCore::function, R"({"a":"x"})"), R"({"b":1})");
  EXPECT_EQ(FakeCore::lastRequest(), R"({"a":"x"})");
}

TEST_F(CoreBridgeTest, NullAnswerThrowsFailure) {
  EXPECT_THROW(CoreBridge::call(FakeCore::function, "{}"), CoreBridge::Failure);
  EXPECT_THROW(CoreBridge::call<Width>(FakeCore::function, Width{1}), CoreBridge::Failure);
}

TEST_F(CoreBridgeTest, RequestWithNulByteNeverReachesCore) {
  using namespace std::string_view_literals;
  EXPECT_THROW(CoreBridge::call(FakeCore::function, "{}\0{\"x\":1}"sv), CoreBridge::Failure);
  EXPECT_EQ(FakeCore::calls(), 0u);
}

TEST_F(CoreBridgeTest, RequestStringNotUtf8NeverReachesCore) {
  FakeCore::answerWith("{}");
  EXPECT_THROW(CoreBridge::call<JSONValue>(FakeCore::function, std::string("a\xFF")),
               CoreBridge::Failure);
  EXPECT_EQ(FakeCore::calls(), 0u);
}

TEST_F(CoreBridgeTest, InvalidUtf8AnswerIsRepairedBeforeDecoding) {
  FakeCore::answerWith(std::string(R"({"language":"a)") + "\xFF" + R"(b"})");
  const auto answer = CoreBridge::call<LanguageAnswer>(FakeCore::function, Width{1});
  EXPECT_EQ(answer.language, std::string("a") + "\xEF\xBF\xBD" + "b");
}

TEST_F(CoreBridgeTest, RequestMembersKeepRecordOrder) {
  FakeCore::answerWith("{}");
  CoreBridge::call<JSONValue>(FakeCore::function, Reading{0.5, {1, 2.25}});
  EXPECT_EQ(FakeCore::lastRequest(), R"({"level":0.5,"history":[1.0,2.25]})");
}

TEST_F(CoreBridgeTest, SingleTextTravelsAsJsonString) {
  FakeCore::answerWith("{}");
  CoreBridge::call<JSONValue>(FakeCore::function, std::string("при\"вет"));
  EXPECT_EQ(FakeCore::lastRequest(), R"("при\"вет")");
}

struct NonFiniteRow {
  std::string name;
  Reading request;
  std::string sent;
};

class NonFiniteRequest : public CoreBridgeTest, public testing::WithParamInterface<NonFiniteRow> {};

TEST_P(NonFiniteRequest, IsSpelledAsString) {
  FakeCore::answerWith("{}");
  CoreBridge::call<JSONValue>(FakeCore::function, GetParam().request);
  EXPECT_EQ(FakeCore::lastRequest(), GetParam().sent);
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const NonFiniteRow kNonFiniteRows[] = {
    {"PositiveInfinity", {kInfinity, {}}, R"({"level":"+inf","history":[]})"},
    {"NegativeInfinity", {-kInfinity, {}}, R"({"level":"-inf","history":[]})"},
    {"NotANumber", {kNaN, {}}, R"({"level":"nan","history":[]})"},
    {"NegativeNaN", {-kNaN, {}}, R"({"level":"nan","history":[]})"},
    {"DeepInsideArray",
     {1, {2, -kInfinity, kNaN}},
     R"({"level":1.0,"history":[2.0,"-inf","nan"]})"},
    {"FiniteStaysNumber", {-0.125, {1e300}}, R"({"level":-0.125,"history":[1e+300]})"},
};

INSTANTIATE_TEST_SUITE_P(CoreBridge, NonFiniteRequest, testing::ValuesIn(kNonFiniteRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(CoreBridgeTest, IntegersSurviveRoundTripThroughJsonValue) {
  FakeCore::answerWith(R"({"percent":50,"width":50.0,"nested":[7,{"n":-3}]})");
  const auto stored = CoreBridge::decode<JSONValue>(CoreBridge::call(FakeCore::function, "{}"));
  CoreBridge::call<JSONValue>(FakeCore::function, stored);
  EXPECT_EQ(FakeCore::lastRequest(), R"({"nested":[7,{"n":-3}],"percent":50,"width":50.0})");
}

// Every answer the core hands out goes back through kolvi_string_free exactly
// once, whatever happens to it afterwards.
struct ReleaseRow {
  std::string name;
  std::string answer;
  std::function<void()> run;
};

class AnswerRelease : public CoreBridgeTest, public testing::WithParamInterface<ReleaseRow> {};

TEST_P(AnswerRelease, ExactlyOnce) {
  FakeCore::answerWith(GetParam().answer);
  GetParam().run();
  ASSERT_NE(FakeCore::lastAnswer(), nullptr);
  EXPECT_EQ(test::releasesOf(FakeCore::lastAnswer()), 1u);
}

const ReleaseRow kReleaseRows[] = {
    {"TextCall", R"({"width":2})", [] { CoreBridge::call(FakeCore::function, "{}"); }},
    {"TypedCall", R"({"width":2})", [] { CoreBridge::call<Width>(FakeCore::function, Width{}); }},
    {"TypedCallAnswerNotJson", "nope",
     [] {
       EXPECT_THROW(CoreBridge::call<Width>(FakeCore::function, Width{}), CoreBridge::DecodeError);
     }},
    {"TypedCallAnswerMissesMember", "{}",
     [] {
       EXPECT_THROW(CoreBridge::call<Width>(FakeCore::function, Width{}), CoreBridge::DecodeError);
     }},
    {"ToleratedAnswerDoesNotFit", R"({"width":"wide"})",
     [] {
       RefusalLedger ledger;
       EXPECT_FALSE(CoreBridge::tolerated<Width>(FakeCore::function, Width{}, "door", ledger));
     }},
};

INSTANTIATE_TEST_SUITE_P(CoreBridge, AnswerRelease, testing::ValuesIn(kReleaseRows),
                         [](const auto& info) { return info.param.name; });

const char* realAnswer = nullptr;

char* forwardToCore(const char* request) {
  char* answer = kolvi_interface_language(request);
  realAnswer = answer;
  return answer;
}

TEST_F(CoreBridgeTest, RealCoreAnswerIsReleasedOnce) {
  const auto answer =
      CoreBridge::call<LanguageAnswer>(forwardToCore, LanguageRequest{{"ru-RU"}, std::nullopt});
  EXPECT_EQ(answer.language, "ru");
  ASSERT_NE(realAnswer, nullptr);
  EXPECT_EQ(test::releasesOf(realAnswer), 1u);
}

struct Limits {
  double width = 0;
  std::optional<double> height;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(Limits, width, height)

bool operator==(const Limits& lhs, const Limits& rhs) {
  return lhs.width == rhs.width && lhs.height == rhs.height;
}

struct DecodeRow {
  std::string name;
  std::string answer;
  std::optional<Limits> decoded;  // nothing: a decoding error
};

class DecodeLimits : public testing::TestWithParam<DecodeRow> {};

TEST_P(DecodeLimits, DecodesOrRefuses) {
  if (GetParam().decoded) {
    EXPECT_EQ(CoreBridge::decode<Limits>(GetParam().answer), *GetParam().decoded);
  } else {
    EXPECT_THROW(CoreBridge::decode<Limits>(GetParam().answer), CoreBridge::DecodeError);
  }
}

const DecodeRow kDecodeRows[] = {
    {"AllMembers", R"({"width":3,"height":4.5})", Limits{3, 4.5}},
    {"OptionalMissing", R"({"width":3})", Limits{3, std::nullopt}},
    {"OptionalNull", R"({"width":3,"height":null})", Limits{3, std::nullopt}},
    {"UndeclaredMembersIgnored", R"({"width":3,"depth":[1],"x":{}})", Limits{3, std::nullopt}},
    {"RequiredNumberNull", R"({"width":null})", std::nullopt},
    {"InfinityStringIsNoNumber", R"({"width":"+inf"})", std::nullopt},
    {"NumberAsString", R"({"width":"3"})", std::nullopt},
    {"BareNull", "null", std::nullopt},
    {"NotJson", "{width:3}", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(CoreBridge, DecodeLimits, testing::ValuesIn(kDecodeRows),
                         [](const auto& info) { return info.param.name; });

TEST(CoreBridgeDecode, BareNullIsNoValueForOptionalAnswer) {
  EXPECT_EQ(CoreBridge::decode<std::optional<Limits>>("null"), std::nullopt);
  EXPECT_EQ(CoreBridge::decode<std::optional<Limits>>(R"({"width":1})"), (Limits{1, std::nullopt}));
}

// Collects what the bridge writes to the system log.
class ToleratedTest : public CoreBridgeTest {
 protected:
  struct Line {
    std::string category;
    LogLevel level;
    std::string message;
  };

  void SetUp() override {
    CoreBridgeTest::SetUp();
    SystemLog::install([this](std::string_view category, LogLevel level, std::string_view message) {
      lines.push_back({std::string(category), level, std::string(message)});
    });
  }

  void TearDown() override {
    SystemLog::install(nullptr);
    CoreBridgeTest::TearDown();
  }

  std::optional<Width> refuse(std::string_view door) {
    FakeCore::answerWith(std::nullopt);
    return CoreBridge::tolerated<Width>(FakeCore::function, Width{1}, door, ledger);
  }

  std::optional<Width> succeed(std::string_view door) {
    FakeCore::answerWith(R"({"width":7})");
    return CoreBridge::tolerated<Width>(FakeCore::function, Width{1}, door, ledger);
  }

  static std::string lineFor(std::string_view door) {
    return "ядро: отказ живого обновления " + std::string(door) + "; прежнее состояние сохранено";
  }

  RefusalLedger ledger;
  std::vector<Line> lines;
};

TEST_F(ToleratedTest, SuccessAnswersAndLeavesLedgerAlone) {
  const auto answer = succeed("kolvi_layout_fix_typo");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->width, 7);
  EXPECT_EQ(ledger.count("kolvi_layout_fix_typo"), 0);
  EXPECT_TRUE(lines.empty());
}

TEST_F(ToleratedTest, RefusalsCountedAndLoggedOncePerDoor) {
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(refuse("kolvi_layout_fix_typo"));
  EXPECT_FALSE(refuse("kolvi_subtitle_model_apply"));

  EXPECT_EQ(ledger.count("kolvi_layout_fix_typo"), 3);
  EXPECT_EQ(ledger.count("kolvi_subtitle_model_apply"), 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].category, "core");
  EXPECT_EQ(lines[0].level, LogLevel::error);
  EXPECT_EQ(lines[0].message, lineFor("kolvi_layout_fix_typo"));
  EXPECT_EQ(lines[1].message, lineFor("kolvi_subtitle_model_apply"));
}

TEST_F(ToleratedTest, SuccessBetweenRefusalsResetsNothing) {
  refuse("kolvi_end_insert_selection");
  succeed("kolvi_end_insert_selection");
  refuse("kolvi_end_insert_selection");
  EXPECT_EQ(ledger.count("kolvi_end_insert_selection"), 2);
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(ToleratedTest, FreshLedgerLogsAgain) {
  refuse("kolvi_layout_fix_sentence");
  RefusalLedger fresh;
  FakeCore::answerWith(std::nullopt);
  EXPECT_FALSE(CoreBridge::tolerated<Width>(FakeCore::function, Width{1},
                                            "kolvi_layout_fix_sentence", fresh));
  EXPECT_EQ(fresh.count("kolvi_layout_fix_sentence"), 1);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ToleratedTest, UnfitAnswerIsARefusal) {
  FakeCore::answerWith(R"({"width":null})");
  EXPECT_FALSE(CoreBridge::tolerated<Width>(FakeCore::function, Width{1}, "kolvi_layout_fix_decide",
                                            ledger));
  EXPECT_EQ(ledger.count("kolvi_layout_fix_decide"), 1);
}

}  // namespace
}  // namespace zandurex
