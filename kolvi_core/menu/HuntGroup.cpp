#include "menu/HuntGroup.h"

#include "json/Fields.h"

namespace kolvi::menu::hunt_group {

namespace {

constexpr std::int64_t kDefaultThreshold = 100;

}  // namespace

Summary read(const Json* hunt) {
  if (hunt == nullptr || hunt->is_null()) return {};
  if (!hunt->is_object()) throw RequestRefused{};
  Summary summary;
  summary.points = json::strict_optional<std::int64_t>(*hunt, "points").value_or(0);
  const auto threshold = json::strict_optional<std::int64_t>(*hunt, "threshold").value_or(kDefaultThreshold);
  summary.threshold = threshold > 0 ? threshold : kDefaultThreshold;
  summary.unread = json::strict_optional<std::uint64_t>(*hunt, "unread").value_or(0);
  summary.signedIn = json::optional_flag(*hunt, "signedIn");
  return summary;
}

std::vector<std::string_view> group_rows(bool hasKeyboardReport) {
  std::vector<std::string_view> rows = {"separator",    "huntHeader",     "myReports",
                                        "newBugReport", "suggestFeature", "reportLastDictation"};
  if (hasKeyboardReport) rows.push_back("reportKeyboard");
  return rows;
}

Json label(std::string_view key, Json args) { return Json{{"args", std::move(args)}, {"key", key}}; }

Json answer(const Summary& summary) {
  Json labels = Json::object();
  labels["myReports"] =
      summary.unread > 0 ? label("menu.myReports.unread", {{"unread", summary.unread}}) : label("menu.myReports");
  labels["newBugReport"] = label("menu.newBugReport");
  labels["huntHeader"] = summary.signedIn ? label("menu.hunt.header.points",
                                                  {{"points", summary.points}, {"threshold", summary.threshold}})
                                          : label("menu.hunt.header");
  labels["suggestFeature"] = label("menu.hunt.suggestFeature");
  labels["reportLastDictation"] = label("menu.hunt.reportLastDictation");
  labels["reportKeyboard"] = label("menu.hunt.reportKeyboard");
  return Json{{"group", true}, {"labels", std::move(labels)}};
}

}  // namespace kolvi::menu::hunt_group
