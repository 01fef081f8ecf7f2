// A text template typed in a readable field: the read before the caret, the
// range edit, and an undo that verifies the text at the kept position first.
#include <gtest/gtest.h>

#include "kolvi_core/keyboard_session/SessionHost.h"

namespace kolvi {
namespace {

using test::first;
using test::kinds;
using Kinds = std::vector<std::string>;

const Json kTemplates = {{"transformations", Json::array({{{"from", "brb"}, {"to", "be right back"}}})}};

Json read_text_reply(const std::string& left) {
  return Json{{"status", "ok"}, {"snapshotToken", "s1"}, {"left", left}, {"positionToken", "p1"}, {"extra", {{"caretUtf16", 7}}}};
}

// The template's edit, from the word to the PrepareEdit; `field` is the probe.
Json template_edit(test::SessionHost& host, const Json& field) {
  host.start(kTemplates);
  const Json inspect = first(host.type_word("brb"), "InspectTarget");
  const Json read = first(host.reply("TargetInfo", inspect, field), "ReadText");
  return host.reply("TextRead", read, read_text_reply("ok brb "));
}

TEST(SessionTemplate, ReplacedByRangeAndUndoneAfterVerifying) {
  test::SessionHost host;
  const Json prepared = template_edit(host, {{"status", "ok"}, {"mode", "snapshot"}, {"canSelect", true}, {"canBackspace", true}});
  const Json& prepare = first(prepared, "PrepareEdit");
  EXPECT_EQ(prepare.at("reason"), "transformation");
  EXPECT_EQ(prepare.at("expectedText"), "brb ");
  EXPECT_EQ(prepare.at("replacement"), "be right back ");
  EXPECT_EQ(prepare.at("allowedMethods"), Json::array({"range"}));
  EXPECT_EQ(prepare.at("range"), Json::parse(R"({"lengthUtf16":4,"startUtf16":3})"));
  EXPECT_EQ(prepare.at("snapshotToken"), "s1");

  const Json applied = host.reply("EditPrepared", prepare, {{"status", "ok"}, {"preparedToken", "x"}});
  const Json done = host.reply("EditResult", applied[0], {{"status", "confirmed"}, {"method", "range"}, {"positionToken", "p2"}});
  EXPECT_EQ(kinds(done), (Kinds{"ReportEffect", "ScheduleTimer", "PublishState"}));

  const Json verify = first(host.send("ExplicitAction", {{"kind", "undo"}, {"targetToken", "t1"}}), "ReadText");
  EXPECT_EQ(verify.at("mode"), "verify");
  EXPECT_EQ(verify.at("positionToken"), "p2");
  EXPECT_EQ(verify.at("expectedSuffix"), "be right back ");
  EXPECT_EQ(verify.at("leftLimitUtf16"), 14);
  // Text elsewhere than the kept position: the undo is dropped with its slot.
  Json moved = read_text_reply("ok be right back ");
  moved["positionToken"] = "p3";
  moved.erase("extra");
  EXPECT_EQ(kinds(host.reply("TextRead", verify, moved)), Kinds{"PublishState"});
}

TEST(SessionTemplate, UndoVerifiedAtItsPosition) {
  test::SessionHost host;
  const Json prepared = template_edit(host, {{"status", "ok"}, {"mode", "snapshot"}, {"canSelect", true}, {"canBackspace", true}});
  const Json applied = host.reply("EditPrepared", first(prepared, "PrepareEdit"), {{"status", "ok"}, {"preparedToken", "x"}});
  host.reply("EditResult", applied[0], {{"status", "confirmed"}, {"method", "range"}, {"positionToken", "p2"}});
  const Json verify = first(host.send("ExplicitAction", {{"kind", "undo"}, {"targetToken", "t1"}}), "ReadText");
  Json same{{"status", "ok"}, {"snapshotToken", "s2"}, {"left", "ok be right back "}, {"positionToken", "p2"}};
  const Json reverted = host.reply("TextRead", verify, same);
  const Json& revert = first(reverted, "PrepareEdit");
  EXPECT_EQ(revert.at("reason"), "undo");
  EXPECT_EQ(revert.at("expectedText"), "be right back ");
  EXPECT_EQ(revert.at("replacement"), "brb ");
  EXPECT_EQ(revert.at("range"), Json::parse(R"({"lengthUtf16":14,"startUtf16":3})"));
  EXPECT_EQ(revert.at("extra"), Json::parse(R"({"rangeOrigin":"snapshotStart"})"));
}

// A readable field that takes backspaces but cannot select: a template edit
// does not end at a caret the session typed into, so no method fits.
TEST(SessionTemplate, NoMethodWithoutSelection) {
  test::SessionHost host;
  EXPECT_EQ(template_edit(host, {{"status", "ok"}, {"mode", "snapshot"}, {"canBackspace", true}}), Json::array());
}

}  // namespace
}  // namespace kolvi
