// Words finished in fields whose text the host reads: the sentence engine's
// answers followed through spell checks, more reads, the layout judge, layout
// switches and replacements.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "kolvi_core/keyboard_session/SessionHost.h"

namespace kolvi {
namespace {

using test::first;
using test::kinds;
using Kinds = std::vector<std::string>;

const Json kSnapshotField = {
    {"status", "ok"}, {"mode", "snapshot"}, {"canBackspace", true}, {"canSelect", true}, {"multiline", true}};

// What the scripted host's spell checker and models answer.
struct Providers {
  std::set<std::pair<std::string, std::string>> known;  // (language, word) pairs that are words
  std::map<std::string, Json> models;                   // model kind -> reply fields; absent: no reply
  std::map<std::string, double> scores;                 // option text -> score for scoring models (others 0)
  std::map<std::string, Json> guesses;                  // word -> the spell checker's guesses (others none)
  std::vector<Json> asked;                              // every question sent, in order
};

Json spell_answers(const Json& questions, const Providers& p) {
  Json answers = Json::array();
  for (const Json& q : questions) {
    Json a{{"id", q.at("id")}};
    const std::string kind = q.at("kind");
    if (kind == "guesses") a["guesses"] = p.guesses.contains(q.at("word")) ? p.guesses.at(q.at("word")) : Json::array();
    else if (kind == "correction") a["correction"] = nullptr;
    else a["known"] = p.known.contains({q.at("language"), q.at("word")});
    answers.push_back(a);
  }
  return answers;
}

// Answers spelling and model questions until the session asks something else;
// answers the commands of the last step.
Json answer_providers(test::SessionHost& host, Json commands, Providers& p) {
  for (int round = 0; round < 12 && !commands.empty(); ++round) {
    const Json& command = commands[0];
    if (command.at("command") == "CheckSpelling") {
      p.asked.push_back(command);
      commands = host.reply("SpellReply", command, {{"status", "ok"}, {"answers", spell_answers(command.at("questions"), p)}});
    } else if (command.at("command") == "RunLocalModel" && command.at("kind") != "chooseLayout") {
      p.asked.push_back(command);
      Json scores = Json::object();
      for (const Json& option : command.at("options")) scores[option.at("id").get<std::string>()] = p.scores[option.at("text")];
      commands = host.reply("ModelReply", command, {{"kind", command.at("kind")}, {"status", "ok"}, {"scores", scores}});
    } else if (command.at("command") == "RunLocalModel" && p.models.contains(command.at("kind"))) {
      p.asked.push_back(command);
      Json fields = p.models.at(command.at("kind"));
      fields["kind"] = command.at("kind");
      commands = host.reply("ModelReply", command, fields);
    } else {
      break;
    }
  }
  return commands;
}

// Types `letters` on the US layout in a readable field; answers the read.
Json read_word(test::SessionHost& host, const std::string& letters) {
  const Json inspect = first(host.type_word(letters), "InspectTarget");
  const Json read = first(host.reply("TargetInfo", inspect, kSnapshotField), "ReadText");
  EXPECT_EQ(read.at("mode"), "before");
  EXPECT_EQ(read.at("leftLimitUtf16"), 256);
  return read;
}

Json text_read(const std::string& left, bool at_start, const std::string& position = "p1") {
  return {{"status", "ok"}, {"snapshotToken", "s"}, {"left", left}, {"atStart", at_start}, {"positionToken", position}};
}

const Providers kPrivetMir{{{"ru", "привет"}, {"ru", "мир"}}, {}, {}, {}, {}};

TEST(SessionSentence, WrongLayoutSentenceReplacedInOneEdit) {
  test::SessionHost host;
  host.start();
  const Json read = read_word(host, "vbh");
  Providers p = kPrivetMir;
  const Json commands = answer_providers(host, host.reply("TextRead", read, text_read("ghbdtn vbh ", true)), p);
  // The sentence asked about every reading of both words at once.
  ASSERT_FALSE(p.asked.empty());
  EXPECT_EQ(p.asked[0].at("questions").size(), 5u) << p.asked[0].dump();
  const Json& prepare = first(commands, "PrepareEdit");
  EXPECT_EQ(prepare.at("reason"), "layout");
  EXPECT_EQ(prepare.at("expectedText"), "ghbdtn vbh ");
  EXPECT_EQ(prepare.at("replacement"), "привет мир ");
}

TEST(SessionSentence, ReadsMoreUntilTheSentenceStarts) {
  test::SessionHost host;
  host.start();
  const Json read = read_word(host, "vbh");
  const Json again = host.reply("TextRead", read, text_read("ghbdtn vbh ", false));
  ASSERT_EQ(kinds(again), Kinds{"ReadText"}) << again.dump();
  EXPECT_EQ(again[0].at("mode"), "before");
  EXPECT_EQ(again[0].at("leftLimitUtf16"), 512);
  // A longer read elsewhere in the field is not the same text: nothing follows.
  EXPECT_EQ(host.reply("TextRead", again[0], text_read("Ok. ghbdtn vbh ", false, "p2")), Json::array());
}

TEST(SessionSentence, LongerReadDecidesFromTheSentenceStart) {
  test::SessionHost host;
  host.start();
  const Json read = read_word(host, "vbh");
  const Json again = first(host.reply("TextRead", read, text_read("ghbdtn vbh ", false)), "ReadText");
  Providers p = kPrivetMir;
  const Json commands = answer_providers(host, host.reply("TextRead", again, text_read("Hi! ghbdtn vbh ", false)), p);
  const Json& prepare = first(commands, "PrepareEdit");
  EXPECT_EQ(prepare.at("expectedText"), "ghbdtn vbh ");
  EXPECT_EQ(prepare.at("replacement"), "привет мир ");
}

// The judge between "gkfyinf" and its Russian reading, neither a known word.
struct JudgeRow {
  std::string name;
  bool judge;                  // the host offers the layout judge
  std::optional<Json> reply;   // the judge's reply; nothing: it never answers
  bool replaced;               // the Russian reading is written
};

void PrintTo(const JudgeRow& row, std::ostream* out) { *out << row.name; }

class JudgeFlow : public testing::TestWithParam<JudgeRow> {};

TEST_P(JudgeFlow, Follows) {
  const JudgeRow& row = GetParam();
  test::SessionHost host;
  host.start(Json::object(), Json{{"layoutJudge", row.judge}});
  const Json read = read_word(host, "gkfyinf");
  Providers p;
  if (row.reply) p.models["chooseLayout"] = *row.reply;
  Json commands = answer_providers(host, host.reply("TextRead", read, text_read("gkfyinf ", true)), p);
  if (row.judge) {
    const auto judge = std::find_if(p.asked.begin(), p.asked.end(), [](const Json& c) { return c.at("command") == "RunLocalModel"; });
    if (row.reply) {
      ASSERT_NE(judge, p.asked.end());
      EXPECT_EQ(judge->at("deadlineMs"), host.now() + 300);
      EXPECT_TRUE(judge->at("question").is_string());
    } else {
      ASSERT_EQ(kinds(commands), (Kinds{"RunLocalModel", "ScheduleTimer"})) << commands.dump();
      host.advance(300);
      commands = host.reply("TimerFired", commands[0], {{"timerId", commands[1].at("timerId")}});
      ASSERT_FALSE(commands.empty());
      EXPECT_EQ(commands[0].at("command"), "Cancel");
      commands.erase(0);
      commands = answer_providers(host, commands, p);
    }
  }
  const auto edit = std::find_if(commands.begin(), commands.end(), [](const Json& c) { return c.at("command") == "PrepareEdit"; });
  ASSERT_EQ(edit != commands.end(), row.replaced) << commands.dump();
  if (row.replaced) {
    EXPECT_EQ(edit->at("replacement"), "планшта ");
  }
}

const JudgeRow kJudgeRows[] = {
    {"JudgeChoosesReading", true, Json{{"status", "ok"}, {"answer", "B"}}, true},
    {"JudgeChoosesTyped", true, Json{{"status", "ok"}, {"answer", "A"}}, false},
    {"UnreadableAnswerKeepsTyped", true, Json{{"status", "ok"}, {"answer", "maybe"}}, false},
    {"JudgeTimesOutKeepsTyped", true, std::nullopt, false},
    {"NoJudgeKeepsTyped", false, std::nullopt, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, JudgeFlow, testing::ValuesIn(kJudgeRows), [](const auto& info) { return info.param.name; });

// A session on US, Russian and Ukrainian layouts, Russian active.
Json start_cyrillic(test::SessionHost& host) {
  return host.send("Start", Json{{"targetToken", "t1"},
                                 {"capabilities", Json::object()},
                                 {"settings", Json::object()},
                                 {"settingsRevision", 1},
                                 {"availability", {{"revision", 1}, {"allowed", true}, {"captureAllowed", true}}},
                                 {"layouts", Json::array({test::us_layout(), test::ru_layout(), test::uk_layout()})},
                                 {"layoutsRevision", 1},
                                 {"layoutId", "ru"}});
}

const Providers kUkrainian{{{"uk", "дякую"}, {"uk", "дуже"}}, {}, {}, {}, {}};

// "дуже" typed on the Russian layout (same keys as on the Ukrainian one).
Json read_cyrillic_word(test::SessionHost& host) {
  start_cyrillic(host);
  for (const char* key : {"37", "14", "41", "17"}) host.key(key);
  const Json inspect = first(host.key("49", "boundary"), "InspectTarget");
  return first(host.reply("TargetInfo", inspect, kSnapshotField), "ReadText");
}

TEST(SessionSentence, LayoutSwitchedOnceTheTextReadsBackUnchanged) {
  test::SessionHost host;
  const Json read = read_cyrillic_word(host);
  Providers p = kUkrainian;
  const Json verify = answer_providers(host, host.reply("TextRead", read, text_read("дякую дуже ", true)), p);
  ASSERT_EQ(kinds(verify), Kinds{"ReadText"}) << verify.dump();
  EXPECT_EQ(verify[0].at("mode"), "verify");
  const Json commands = host.reply("TextRead", verify[0], text_read("дякую дуже ", true));
  const Json& sw = first(commands, "SwitchLayout");
  EXPECT_EQ(sw.at("layoutId"), "uk");
}

TEST(SessionSentence, ChangedTextCancelsTheSwitch) {
  test::SessionHost host;
  const Json read = read_cyrillic_word(host);
  Providers p = kUkrainian;
  const Json verify = answer_providers(host, host.reply("TextRead", read, text_read("дякую дуже ", true)), p);
  ASSERT_EQ(kinds(verify), Kinds{"ReadText"}) << verify.dump();
  EXPECT_EQ(host.reply("TextRead", verify[0], text_read("дякую дуже т", true)), Json::array());
}

// A word the sentence keeps goes on to the typo check; in a readable field the
// fix is anchored to the whole word read and replaced by its range.
TEST(SessionSentence, KeptWordTypoFixedByRange) {
  test::SessionHost host;
  host.start(Json{{"fixTyposWithContext", true}}, Json{{"typoModelId", "m"}});
  Providers p;
  p.known = {{"en", "wake"}, {"en", "weak"}};
  p.guesses["weka"] = Json::array({"weak", "wake"});
  const Json read = read_word(host, "weka");
  const Json commands = answer_providers(host, host.reply("TextRead", read, text_read("so weka ", true)), p);
  const Json& prepare = first(commands, "PrepareEdit");
  EXPECT_EQ(prepare.at("reason"), "typo");
  EXPECT_EQ(prepare.at("expectedText"), "weka ");
  EXPECT_EQ(prepare.at("replacement"), "weak ");
  EXPECT_EQ(prepare.at("range"), Json::parse(R"({"startUtf16":3,"lengthUtf16":5})"));
  EXPECT_EQ(prepare.at("allowedMethods"), Json::array({"range"}));
}

}  // namespace
}  // namespace kolvi
