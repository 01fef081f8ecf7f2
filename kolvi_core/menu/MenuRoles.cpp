#include "menu/MenuRoles.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/Fields.h"
#include "menu/HuntGroup.h"

namespace kolvi::menu {

namespace {

constexpr std::array<std::string_view, 17> kBaseRows = {"brand",
                                                        "separator",
                                                        "plainDictation",
                                                        "translatedDictation",
                                                        "promptDictation",
                                                        "separator",
                                                        "recordMeeting",
                                                        "subtitlesToggle",
                                                        "separator",
                                                        "translateUnderCursor",
                                                        "pasteLast",
                                                        "separator",
                                                        "recentTranscriptions",
                                                        "settings",
                                                        "separator",
                                                        "quit",
                                                        "bottomSpacer"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kLabelKeys = {{
    {"permissionsWarning", "menu.missingPermissions"},
    {"hotkeyWarning", "menu.hotkeysNotWorking"},
    {"firstDictationHint", "menu.firstDictationHint"},
    {"plainDictation", "menu.plainDictation"},
    {"translatedDictation", "menu.translatedDictation"},
    {"promptDictation", "menu.promptDictation"},
    {"recordMeeting", "menu.recordMeeting"},
    {"translateUnderCursor", "menu.translateUnderCursor"},
    {"pasteLast", "menu.pasteLast"},
    {"autoKeyboardToggle", "menu.autoKeyboard"},
    {"autoKeyboardUndo", "menu.autoKeyboardUndo"},
    {"templatePicker", "menu.templatePicker"},
    {"reportLastDictation", "menu.reportLastDictation"},
    {"suggestFeature", "menu.suggestFeature"},
    {"myReports", "menu.myReports"},
    {"newBugReport", "menu.newBugReport"},
    {"recentTranscriptions", "menu.recentTranscriptions"},
    {"settings", "menu.settings"},
    {"demo", "menu.demo"},
    {"signIn", "menu.signIn"},
    {"quit", "menu.quit"},
}};

using Rows = std::vector<std::string_view>;

struct Flags {
  bool hasPermissionsWarning, hasHotkeyWarning, hasReportWindow, hasFeatureRequestWindow, hasKeyboardReport,
      hasAutoKeyboard, hasKeyboardTemplates, hasDemo, hasFirstDictationHint, hasReports;
};

Flags read_flags(const Json& object) {
  return {json::optional_flag(object, "hasPermissionsWarning"), json::optional_flag(object, "hasHotkeyWarning"),
          json::optional_flag(object, "hasReportWindow"),       json::optional_flag(object, "hasFeatureRequestWindow"),
          json::optional_flag(object, "hasKeyboardReport"),     json::optional_flag(object, "hasAutoKeyboard"),
          json::optional_flag(object, "hasKeyboardTemplates"),  json::optional_flag(object, "hasDemo"),
          json::optional_flag(object, "hasFirstDictationHint"), json::optional_flag(object, "hasReports")};
}

// Position of the first occurrence of `role`, or rows.size() when absent.
std::size_t find(const Rows& rows, std::string_view role) {
  return static_cast<std::size_t>(std::find(rows.begin(), rows.end(), role) - rows.begin());
}

bool contains(const Rows& rows, std::string_view role) { return find(rows, role) < rows.size(); }

void insert_at(Rows& rows, std::size_t position, const Rows& added) {
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(std::min(position, rows.size())), added.begin(), added.end());
}

void insert_after(Rows& rows, std::string_view anchor, const Rows& added) {
  insert_at(rows, find(rows, anchor) + 1, added);
}

// The report rows shown when the bug-hunt group is not.
void add_report_rows(Rows& rows, std::string_view anchor, const Flags& flags) {
  if (flags.hasReportWindow) insert_after(rows, anchor, {"reportLastDictation"});
  if (flags.hasKeyboardReport) {
    insert_after(rows, contains(rows, "reportLastDictation") ? "reportLastDictation" : anchor, {"reportKeyboard"});
  }
  if (flags.hasFeatureRequestWindow) {
    const std::string_view after = contains(rows, "reportKeyboard")        ? "reportKeyboard"
                                   : contains(rows, "reportLastDictation") ? "reportLastDictation"
                                                                           : anchor;
    insert_after(rows, after, {"suggestFeature"});
  }
  const std::size_t first =
      std::min({find(rows, "reportLastDictation"), find(rows, "reportKeyboard"), find(rows, "suggestFeature")});
  if (first < rows.size()) insert_at(rows, first, {"separator"});
}

}  // namespace

Json roles(const Json& request) {
  const Json& object = json::require_object(request);
  const Flags flags = read_flags(object);

  Rows rows(kBaseRows.begin(), kBaseRows.end());
  if (flags.hasDemo) insert_after(rows, "settings", {"demo"});
  // Behind the leading brand and separator; the permissions warning goes in
  // last so it ends up first.
  if (flags.hasHotkeyWarning) insert_at(rows, 2, {"hotkeyWarning", "separator"});
  if (flags.hasPermissionsWarning) insert_at(rows, 2, {"permissionsWarning", "separator"});
  if (flags.hasFirstDictationHint) insert_at(rows, find(rows, "plainDictation"), {"firstDictationHint"});

  std::string_view anchor = "pasteLast";
  if (flags.hasAutoKeyboard) {
    Rows keyboard = {"autoKeyboardToggle", "autoKeyboardUndo"};
    if (flags.hasKeyboardTemplates) keyboard.push_back("templatePicker");
    insert_after(rows, anchor, keyboard);
    anchor = keyboard.back();
  }

  Json answer = Json::object();
  if (flags.hasReports) {
    const auto summary = hunt_group::read(json::member(object, "hunt"));
    insert_after(rows, anchor, hunt_group::group_rows(flags.hasKeyboardReport));
    answer["hunt"] = hunt_group::answer(summary);
  } else {
    add_report_rows(rows, anchor, flags);
  }

  Json list = Json::array();
  for (const auto role : rows) list.push_back(role);
  answer["roles"] = std::move(list);
  return answer;
}

Json lists() {
  Json base = Json::array();
  for (const auto role : kBaseRows) base.push_back(role);
  Json labelKeys = Json::object();
  for (const auto& [role, key] : kLabelKeys) labelKeys[std::string(role)] = key;
  return Json{{"base", std::move(base)}, {"labelKeys", std::move(labelKeys)}};
}

}  // namespace kolvi::menu
