// The three session functions as a host calls them: request shapes, refusals
// by status, the registry's limit and the ordering of events.
#include <gtest/gtest.h>

#include "kolvi_core/keyboard_session/SessionHost.h"
#include "kolvi_core/support/AnswerRow.h"

namespace kolvi {
namespace {

using test::call;
using test::call_json;

using Row = test::FunctionRow;

std::string row_name(const testing::TestParamInfo<Row>& info) { return info.param.name; }

class SessionRequests : public testing::TestWithParam<Row> {};

TEST_P(SessionRequests, AnswerText) {
  EXPECT_EQ(call(GetParam().function, GetParam().request.c_str()), GetParam().answer);
}

const std::string kInvalidStep = R"({"status":"invalidRequest","commands":[]})";
const std::string kInvalidCreate = R"({"version":1,"status":"invalidRequest"})";

// Rows that need no live session (id 0 is never handed out).
const std::vector<Row> kRows = {
    {"CreateVersionTwo", kolvi_keyboard_session_create, R"({"version":2})", R"({"version":1,"status":"unsupportedVersion"})"},
    {"CreateEmptyObject", kolvi_keyboard_session_create, "{}", kInvalidCreate},
    {"CreateVersionTwice", kolvi_keyboard_session_create, R"({"version":1,"version":1})", kInvalidCreate},
    {"CreateFractionalVersion", kolvi_keyboard_session_create, R"({"version":1.0})", kInvalidCreate},
    {"CreateVersionOverThirtyTwoBits", kolvi_keyboard_session_create, R"({"version":4294967297})", kInvalidCreate},
    {"CreateTrailingText", kolvi_keyboard_session_create, R"({"version":1} x)", kInvalidCreate},
    {"CreateNotJson", kolvi_keyboard_session_create, "version", kInvalidCreate},
    {"CreateInvalidUtf8", kolvi_keyboard_session_create, "{\"version\":1,\"x\":\"\xC3\x28\"}", kInvalidCreate},
    {"StepBothEventFields", kolvi_keyboard_session_step,
     R"({"sessionId":1,"event":{"sessionId":1,"seq":1,"timeMs":1,"event":"Reset"},"events":[]})", kInvalidStep},
    {"StepNeitherEventField", kolvi_keyboard_session_step, R"({"sessionId":1})", kInvalidStep},
    {"StepBothNull", kolvi_keyboard_session_step, R"({"sessionId":1,"event":null,"events":null})", kInvalidStep},
    {"StepKeyTwice", kolvi_keyboard_session_step, R"({"sessionId":1,"sessionId":1,"events":[]})", kInvalidStep},
    {"StepEventForAnotherSession", kolvi_keyboard_session_step,
     R"({"sessionId":1,"events":[{"sessionId":2,"seq":1,"timeMs":1,"event":"Reset"}]})", kInvalidStep},
    {"StepWrongCaseKind", kolvi_keyboard_session_step,
     R"({"sessionId":1,"events":[{"sessionId":1,"seq":1,"timeMs":1,"event":"key"}]})", kInvalidStep},
    {"StepSeqTwice", kolvi_keyboard_session_step,
     R"({"sessionId":1,"events":[{"sessionId":1,"seq":1,"seq":2,"timeMs":1,"event":"Reset"}]})", kInvalidStep},
    {"StepFractionalSeq", kolvi_keyboard_session_step,
     R"({"sessionId":1,"events":[{"sessionId":1,"seq":5.0,"timeMs":1,"event":"Reset"}]})", kInvalidStep},
    {"StepNegativeTime", kolvi_keyboard_session_step,
     R"({"sessionId":1,"events":[{"sessionId":1,"seq":1,"timeMs":-1,"event":"Reset"}]})", kInvalidStep},
    {"StepMissingSeq", kolvi_keyboard_session_step,
     R"({"sessionId":1,"events":[{"sessionId":1,"timeMs":1,"event":"Reset"}]})", kInvalidStep},
    {"StepKindObjectWithValue", kolvi_keyboard_session_step,
     R"({"sessionId":1,"events":[{"sessionId":1,"seq":1,"timeMs":1,"event":{"Stop":1}}]})", kInvalidStep},
    {"StepTrailingText", kolvi_keyboard_session_step, R"({"sessionId":1,"events":[]}])", kInvalidStep},
    {"StepUnknownSession", kolvi_keyboard_session_step, R"({"sessionId":0,"events":[]})",
     R"({"status":"unknownSession","commands":[]})"},
    {"CloseUnknownSession", kolvi_keyboard_session_close, R"({"sessionId":0})", R"({"status":"ok"})"},
    {"CloseArrayForm", kolvi_keyboard_session_close, "[1]", R"({"status":"invalidRequest"})"},
    {"CloseBareNumber", kolvi_keyboard_session_close, "1", R"({"status":"invalidRequest"})"},
    {"CloseNegativeId", kolvi_keyboard_session_close, R"({"sessionId":-1})", R"({"status":"invalidRequest"})"},
    {"CloseFractionalId", kolvi_keyboard_session_close, R"({"sessionId":1.5})", R"({"status":"invalidRequest"})"},
    {"CloseIdTwice", kolvi_keyboard_session_close, R"({"sessionId":0,"sessionId":0})", R"({"status":"invalidRequest"})"},
};

INSTANTIATE_TEST_SUITE_P(Rows, SessionRequests, testing::ValuesIn(kRows), row_name);

TEST(SessionBoundary, NullRequestsAnswerNull) {
  EXPECT_EQ(kolvi_keyboard_session_create(nullptr), nullptr);
  EXPECT_EQ(kolvi_keyboard_session_step(nullptr), nullptr);
  EXPECT_EQ(kolvi_keyboard_session_close(nullptr), nullptr);
}

TEST(SessionBoundary, ArrayFormsAndKindAsObject) {
  const Json created = call_json(kolvi_keyboard_session_create, "[1]");
  ASSERT_EQ(created.value("status", ""), "ok");
  const std::uint64_t id = created.at("sessionId");
  const std::string event = R"({"sessionId":)" + std::to_string(id) + R"(,"seq":1,"timeMs":1,"event":{"Stop":null}})";
  EXPECT_EQ(call(kolvi_keyboard_session_step, ("[" + std::to_string(id) + "," + event + "]").c_str()),
            R"({"status":"ok","commands":[]})");
  EXPECT_EQ(call(kolvi_keyboard_session_step, ("[" + std::to_string(id) + ",null,[]]").c_str()),
            R"({"status":"ok","commands":[]})");
  EXPECT_EQ(call_json(kolvi_keyboard_session_close, Json{{"sessionId", id}}.dump()), Json::parse(R"({"status":"ok"})"));
}

TEST(SessionBoundary, SixtyFourLiveSessionsAndIdsNeverReused) {
  std::vector<std::uint64_t> ids;
  for (;;) {
    const Json created = call_json(kolvi_keyboard_session_create, R"({"version":1})");
    if (created.at("status") != "ok") {
      EXPECT_EQ(created, Json::parse(R"({"version":1,"status":"exhausted"})"));
      break;
    }
    ids.push_back(created.at("sessionId"));
    ASSERT_LE(ids.size(), 64u);
  }
  ASSERT_FALSE(ids.empty());
  for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(ids[i], ids[i - 1] + 1);
  const std::uint64_t closed = ids.front();
  call_json(kolvi_keyboard_session_close, Json{{"sessionId", closed}}.dump());
  EXPECT_EQ(call_json(kolvi_keyboard_session_step, Json{{"sessionId", closed}, {"events", Json::array()}}.dump()),
            Json::parse(R"({"status":"unknownSession","commands":[]})"));
  EXPECT_EQ(call_json(kolvi_keyboard_session_close, Json{{"sessionId", closed}}.dump()), Json::parse(R"({"status":"ok"})"));
  const Json next = call_json(kolvi_keyboard_session_create, R"({"version":1})");
  ASSERT_EQ(next.value("status", ""), "ok");
  EXPECT_EQ(next.at("sessionId"), ids.back() + 1);
  ids.push_back(next.at("sessionId"));
  for (std::size_t i = 1; i < ids.size(); ++i) call_json(kolvi_keyboard_session_close, Json{{"sessionId", ids[i]}}.dump());
}

// Events out of order are skipped one by one; the rest of the batch applies.
TEST(SessionBoundary, SequenceAndTimeOrder) {
  test::SessionHost host;
  const auto event = [&](std::uint64_t seq, std::uint64_t time) {
    return Json{{"sessionId", host.id()}, {"seq", seq}, {"timeMs", time}, {"event", "ExplicitAction"}, {"kind", "convert"}};
  };
  // Each accepted ExplicitAction in a started, available session with no
  // field known asks the host to inspect its target.
  host.start();
  const auto step = [&](std::vector<std::pair<int, int>> events) {
    Json list = Json::array();
    for (const auto& [seq, time] : events) list.push_back(event(100 + seq, 5000 + time));
    return test::call_json(kolvi_keyboard_session_step, Json{{"sessionId", host.id()}, {"events", list}}.dump()).at("commands");
  };
  const Json commands = step({{5, 0}, {5, 1}, {4, 2}, {6, 3}});
  std::vector<std::uint64_t> op_ids;
  for (const Json& command : commands) {
    if (command.at("command") == "InspectTarget") op_ids.push_back(command.at("opId"));
  }
  EXPECT_EQ(op_ids, (std::vector<std::uint64_t>{105, 106}));
  // A larger seq with an earlier time is skipped too.
  EXPECT_EQ(step({{7, 2}}), Json::array());
  EXPECT_EQ(test::kinds(step({{8, 3}})), (std::vector<std::string>{"Cancel", "InspectTarget"}));
}

}  // namespace
}  // namespace kolvi
