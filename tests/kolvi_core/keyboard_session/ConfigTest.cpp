// A session's configuration: revisions, stale and repeated updates, the
// availability rules and the per-key questions.
#include <gtest/gtest.h>

#include "keyboard_session/Config.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"

namespace kolvi::keyboard_session {
namespace {

Json layouts_event(const std::string& current) {
  return Json{{"layouts", Json::array({test::us_layout(), test::ru_layout()})}, {"layoutId", current}};
}

TEST(SessionConfig, LayoutRevisions) {
  Config config;
  EXPECT_FALSE(config.set_layouts(layouts_event("us"), 5));  // the first layouts
  EXPECT_EQ(config.current_layout(), "us");
  EXPECT_FALSE(config.set_layouts(layouts_event("ru"), 4));  // stale
  EXPECT_EQ(config.current_layout(), "us");
  EXPECT_FALSE(config.set_layouts(layouts_event("ru"), 5));  // repeat: current already known
  EXPECT_EQ(config.current_layout(), "us");
  config.observe(std::nullopt);
  EXPECT_FALSE(config.set_layouts(layouts_event("ru"), 5));  // repeat fills an unknown current layout
  EXPECT_EQ(config.current_layout(), "ru");
  EXPECT_TRUE(config.set_layouts(layouts_event("us"), 6));
  EXPECT_FALSE(config.set_layouts(Json{{"layouts", "none"}}, 7));
  EXPECT_FALSE(config.set_layouts(Json::object(), 8));
}

TEST(SessionConfig, CurrentLayoutFromEitherKeyAndPreferredCyrillic) {
  Config config;
  Json event = layouts_event("us");
  event["layoutId"] = 7;
  event["currentLayoutId"] = "ru";
  config.set_layouts(event, 1);
  EXPECT_EQ(config.current_layout(), "ru");
  config.observe("us");
  config.observe(std::nullopt);
  EXPECT_EQ(config.request().at("preferredCyrillic"), "ru");
  EXPECT_EQ(config.request().at("active"), nullptr);
}

TEST(SessionConfig, SettingsRevisions) {
  Config config;
  const Json defaults = config.settings();
  EXPECT_FALSE(config.set_settings(Json{{"revision", 3}, {"settings", Json::object()}}));  // same values
  EXPECT_FALSE(config.set_settings(Json{{"revision", 3}, {"settings", {{"enabled", false}}}}));  // not newer
  EXPECT_TRUE(config.settings().at("enabled").get<bool>());
  EXPECT_TRUE(config.set_settings(Json{{"revision", 4}, {"settings", {{"enabled", false}}}}));
  EXPECT_TRUE(config.set_settings(Json{{"revision", 5}, {"settings", "text"}}));  // back to the defaults
  EXPECT_EQ(config.settings(), defaults);
  EXPECT_FALSE(config.set_settings(Json{{"revision", -6}, {"settings", Json::object()}}));
  EXPECT_FALSE(config.set_settings(Json{{"revision", 6}}));
}

struct AvailabilityRow {
  const char* name;
  Json value;
  bool repeated_keys;
  bool answer;
  bool current_after;
};

void PrintTo(const AvailabilityRow& row, std::ostream* out) { *out << row.name; }

std::string availability_name(const testing::TestParamInfo<std::vector<AvailabilityRow>>& info) {
  return info.param.back().name;
}

class AvailabilitySequence : public testing::TestWithParam<std::vector<AvailabilityRow>> {};

// Each sequence runs on a fresh configuration; every row checks its answer.
TEST_P(AvailabilitySequence, Answers) {
  Config config;
  for (const AvailabilityRow& row : GetParam()) {
    EXPECT_EQ(config.set_availability(row.value, row.repeated_keys), row.answer) << row.name;
    EXPECT_EQ(config.availability().current, row.current_after) << row.name;
  }
}

const Json kOpen1 = {{"revision", 1}, {"allowed", true}, {"captureAllowed", true}};
const Json kClosed1 = {{"revision", 1}, {"allowed", false}, {"captureAllowed", true}};
const Json kOpen2 = {{"revision", 2}, {"allowed", true}, {"captureAllowed", true}};

const std::vector<std::vector<AvailabilityRow>> kAvailability = {
    {{"FirstOpenIsNoChange", kOpen1, false, false, true}},
    {{"First", kOpen1, false, false, true}, {"SameAgainIgnored", kOpen1, false, false, true}},
    {{"First", kOpen1, false, false, true},
     {"Closing", kClosed1, false, true, true},
     {"RepeatCannotReopen", kOpen1, false, false, true},
     {"NewerReopens", kOpen2, false, true, true}},
    {{"First", kOpen1, false, false, true}, {"NegativeRevisionInvalid", {{"revision", -1}, {"allowed", true}, {"captureAllowed", true}}, false, true, false}},
    {{"MissingCaptureInvalid", {{"revision", 1}, {"allowed", true}}, false, false, false}},
    {{"RepeatedKeyInvalid", kOpen1, true, false, false}},
    {{"ArrayForm", Json::array({1, true, true, false, true}), false, true, true}},
    {{"ArrayTooLong", Json::array({1, true, true, false, false, false, false, false, false}), false, false, false}},
    {{"FirstClosedIsChange", {{"revision", 1}, {"allowed", true}, {"captureAllowed", true}, {"secure", true}}, false, true, true}},
};

INSTANTIATE_TEST_SUITE_P(Rows, AvailabilitySequence, testing::ValuesIn(kAvailability), availability_name);

TEST(SessionConfig, SpaceKeyAndBoundaries) {
  Config config;
  Json spaced = test::layout_json("sp", "en", {{0, "a", "A"}}, {{"x", " "}, {"49", " "}, {"47", "."}});
  Json letters_only = test::layout_json("plain", "en", {{0, "a", "A"}}, {{"space", " "}});
  Json cyrillic = test::layout_json("cy", "ru", {{47, "ю", "Ю"}}, {{"49", " "}});
  config.set_layouts(Json{{"layouts", Json::array({spaced, letters_only, cyrillic})}, {"layoutId", "sp"}}, 1);
  EXPECT_EQ(config.key_id("space"), "49");
  EXPECT_EQ(config.key_id("tab"), "tab");
  EXPECT_EQ(config.key_id("99"), std::nullopt);
  EXPECT_TRUE(config.is_boundary("49"));  // types a space
  EXPECT_FALSE(config.is_boundary("0"));
  config.observe("plain");
  EXPECT_EQ(config.key_id("space"), std::nullopt);
  config.observe(std::nullopt);
  EXPECT_EQ(config.key_id("tab"), std::nullopt);
  EXPECT_FALSE(config.is_boundary("49"));
}

TEST(SessionConfig, AmbiguousKeysByTheirCharacter) {
  Config config;
  config.set_layouts(Json{{"layouts", Json::array({test::us_layout(), test::ru_layout()})}, {"layoutId", "us"}}, 1);
  // Key 47 types "." on the US layout and "ю" on the Russian one.
  const Json& ambiguous = config.classes().at("ambiguous");
  ASSERT_NE(std::find(ambiguous.begin(), ambiguous.end(), Json("47")), ambiguous.end());
  EXPECT_TRUE(config.is_boundary("47"));
  config.observe("ru");
  EXPECT_FALSE(config.is_boundary("47"));
  EXPECT_EQ(config.character("47"), "ю");
  EXPECT_EQ(config.character("enter"), "\n");
}

}  // namespace
}  // namespace kolvi::keyboard_session
