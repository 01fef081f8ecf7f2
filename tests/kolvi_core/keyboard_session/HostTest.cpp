// What differs by host platform, the capabilities a host declares, command
// modifiers on keys, and the explicit conversion of a selection or last word.
#include <gtest/gtest.h>

#include "kolvi_core/keyboard_session/SessionHost.h"

namespace kolvi {
namespace {

using test::first;
using test::kinds;
using Kinds = std::vector<std::string>;

struct PlatformRow {
  const char* name;
  Json capabilities;
  bool keys_fields;  // the host may describe a field it can only type into
};

void PrintTo(const PlatformRow& row, std::ostream* out) { *out << row.name; }

class Platforms : public testing::TestWithParam<PlatformRow> {};

// A keys-only probe is usable on Windows only; elsewhere it ends the operation.
TEST_P(Platforms, KeysOnlyFields) {
  test::SessionHost host;
  host.start(Json::object(), GetParam().capabilities);
  const Json inspect = first(host.type_word("ghbdtn"), "InspectTarget");
  const Json commands = host.reply("TargetInfo", inspect, {{"status", "ok"}, {"mode", "keys"}, {"canBackspace", true}});
  EXPECT_EQ(!commands.empty(), GetParam().keys_fields) << commands.dump();
}

const std::vector<PlatformRow> kPlatforms = {
    {"Linux", {{"os", "linux"}}, false},
    {"MacosByDefault", Json::object(), false},
    {"Windows", {{"os", "windows"}}, true},
    {"WindowsByPosition", Json::array({"windows", false}), true},
    {"UnknownOsKeepsDefaults", {{"os", "beos"}, {"terminalFallback", true}}, false},
    {"WrongTypeKeepsDefaults", {{"os", "windows"}, {"layoutJudge", "yes"}}, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, Platforms, testing::ValuesIn(kPlatforms),
                         [](const testing::TestParamInfo<PlatformRow>& info) { return std::string(info.param.name); });

TEST(SessionHostPlatform, RepeatedCapabilityKeepsDefaults) {
  test::SessionHost host;
  const std::string start = R"({"sessionId":)" + std::to_string(host.id()) +
                            R"(,"events":[{"sessionId":)" + std::to_string(host.id()) +
                            R"(,"seq":1,"timeMs":1,"event":"Start","targetToken":"t1","layoutId":"us","layoutsRevision":1,)"
                            R"("availability":{"revision":1,"allowed":true,"captureAllowed":true},)"
                            R"("capabilities":{"os":"windows","os":"windows"},"layouts":)" +
                            Json::array({test::us_layout(), test::ru_layout()}).dump() + "}]}";
  ASSERT_EQ(test::call_json(kolvi_keyboard_session_step, start).at("status"), "ok");
  Json key{{"sessionId", host.id()}, {"seq", 2}, {"timeMs", 2}, {"event", "Key"}, {"phase", "down"},
           {"action", "printable"}, {"keyId", "0"}, {"targetToken", "t1"}};
  Json space = key;
  space["seq"] = 3;
  space["keyId"] = "49";
  const Json commands =
      test::call_json(kolvi_keyboard_session_step, Json{{"sessionId", host.id()}, {"events", {key, space}}}.dump()).at("commands");
  ASSERT_EQ(kinds(commands), Kinds{"InspectTarget"});
  Json info{{"sessionId", host.id()}, {"seq", 4}, {"timeMs", 3}, {"event", "TargetInfo"}, {"status", "ok"}, {"mode", "keys"}};
  for (const char* k : {"generation", "opId", "requestId", "targetToken"}) info[k] = commands[0].at(k);
  EXPECT_EQ(test::call_json(kolvi_keyboard_session_step, Json{{"sessionId", host.id()}, {"event", info}}.dump()).at("commands"),
            Json::array());
}

struct ModifierRow {
  const char* name;
  Json modifiers;
  bool resets;
};

void PrintTo(const ModifierRow& row, std::ostream* out) { *out << row.name; }

class Modifiers : public testing::TestWithParam<ModifierRow> {};

// Keys pressed with a command modifier drop the word being typed.
TEST_P(Modifiers, OnLetters) {
  test::SessionHost host;
  host.start();
  host.type_word("hello");  // a check waits for its target probe
  const Json commands =
      host.send("Key", {{"phase", "down"}, {"action", "printable"}, {"keyId", "0"}, {"targetToken", "t1"}, {"modifiers", GetParam().modifiers}});
  ASSERT_EQ(kinds(commands), Kinds{"Cancel"});
  EXPECT_EQ(commands[0].at("reason"), "input");
  // A reset raises the generation; a plain cancel does not.
  const Json next = first(host.type_word("world"), "InspectTarget");
  EXPECT_EQ(next.at("generation"), GetParam().resets ? 2 : 1);
}

const std::vector<ModifierRow> kModifiers = {
    {"Ctrl", {"ctrl"}, true},   {"Alt", {"alt"}, true},         {"Super", {"super"}, true},
    {"Command", {"cmd"}, true}, {"ShiftOnly", {"shift"}, false}, {"NotAList", "ctrl", false},
};

INSTANTIATE_TEST_SUITE_P(Rows, Modifiers, testing::ValuesIn(kModifiers),
                         [](const testing::TestParamInfo<ModifierRow>& info) { return std::string(info.param.name); });

TEST(SessionHostPlatform, KeyUpChangesNothing) {
  test::SessionHost host;
  host.start();
  const Json inspect = first(host.type_word("hello"), "InspectTarget");
  EXPECT_EQ(host.send("Key", {{"phase", "up"}, {"action", "printable"}, {"keyId", "0"}, {"targetToken", "t1"}}), Json::array());
  // Input seq did not move: the probe's reply still finds its operation admitted.
  EXPECT_EQ(kinds(host.reply("TargetInfo", inspect, {{"status", "ok"}, {"mode", "snapshot"}})), Kinds{"ReadText"});
}

// Converting with nothing selected falls back to the text before the caret.
TEST(SessionManual, EmptySelectionFallsBackToTheLastWord) {
  test::SessionHost host;
  host.start();
  const Json inspect = first(host.send("ExplicitAction", {{"kind", "convert"}, {"targetToken", "t1"}}), "InspectTarget");
  EXPECT_EQ(inspect.at("need"), "selection");
  const Json selection =
      first(host.reply("TargetInfo", inspect, {{"status", "ok"}, {"mode", "snapshot"}, {"canSelect", true}}), "ReadText");
  EXPECT_EQ(selection.at("mode"), "selection");
  const Json around = first(host.reply("TextRead", selection, {{"status", "ok"}, {"snapshotToken", "s1"}, {"selection", ""}}), "ReadText");
  EXPECT_EQ(around.at("mode"), "around");
  EXPECT_EQ(around.at("leftLimitUtf16"), 16384);
  EXPECT_EQ(around.at("rightLimitUtf16"), 2);
  const Json prepared = host.reply("TextRead", around,
                                   {{"status", "ok"}, {"snapshotToken", "s2"}, {"left", "say ghbdtn"}, {"rightKnown", true}, {"right", ""}});
  const Json& prepare = first(prepared, "PrepareEdit");
  EXPECT_EQ(prepare.at("reason"), "convert");
  EXPECT_EQ(prepare.at("expectedText"), "ghbdtn");
  EXPECT_EQ(prepare.at("replacement"), "привет");
  EXPECT_EQ(prepare.at("allowedMethods"), Json::array({"range"}));
  EXPECT_EQ(prepare.at("range"), Json::parse(R"({"lengthUtf16":6,"startUtf16":4})"));
  EXPECT_EQ(prepare.at("extra"), Json::parse(R"({"expectedRight":"","rangeOrigin":"snapshotStart"})"));
}

TEST(SessionManual, FieldThatCannotSelectEndsTheConversion) {
  test::SessionHost host;
  host.start();
  const Json inspect = first(host.send("ExplicitAction", {{"kind", "convert"}, {"targetToken", "t1"}}), "InspectTarget");
  EXPECT_EQ(host.reply("TargetInfo", inspect, {{"status", "ok"}, {"mode", "snapshot"}}), Json::array());
}

}  // namespace
}  // namespace kolvi
