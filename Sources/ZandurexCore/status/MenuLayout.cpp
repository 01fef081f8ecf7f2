#include "status/MenuLayout.h"

#include <nlohmann/json.hpp>

#include "audio/CoreConstants.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

std::map<MenuTopLevelRole, HuntLabel> labelsFrom(const nlohmann::json& labels) {
  std::map<MenuTopLevelRole, HuntLabel> read;
  if (!labels.is_object()) return read;
  for (const auto& [name, label] : labels.items()) {
    const auto role = menuTopLevelRole(name);
    if (!role || !label.is_object()) continue;
    const auto key = label.find("key");
    if (key == label.end() || !key->is_string()) continue;
    const auto args = label.find("args");
    if (args != label.end() && !args->is_object() && !args->is_null()) continue;
    read[*role] = HuntLabel{key->get<std::string>(),
                            args != label.end() && args->is_object() ? *args : nlohmann::json::object()};
  }
  return read;
}

}  // namespace

std::string MenuLayout::requestText(const MenuSituation& s) {
  nlohmann::ordered_json request{
      {"hasPermissionsWarning", s.hasPermissionsWarning}, {"hasHotkeyWarning", s.hasHotkeyWarning},
      {"hasReportWindow", s.hasReportWindow},             {"hasFeatureRequestWindow", s.hasFeatureRequestWindow},
      {"hasKeyboardReport", s.hasKeyboardReport},         {"hasAutoKeyboard", s.hasAutoKeyboard},
      {"hasKeyboardTemplates", s.hasKeyboardTemplates},   {"hasDemo", s.hasDemo},
      {"hasFirstDictationHint", s.hasFirstDictationHint}, {"hasReports", s.hasReports},
  };
  if (s.hunt) request["hunt"] = *s.hunt;
  return request.dump();
}

MenuLayoutAnswer MenuLayout::fromAnswer(std::string_view text) {
  const auto answer = CoreBridge::decode<nlohmann::json>(text);
  const auto roles = answer.find("roles");
  if (roles == answer.end() || !roles->is_array()) throw CoreBridge::DecodeError("menu answer without roles");
  MenuLayoutAnswer read;
  for (const auto& name : *roles) {
    if (!name.is_string()) throw CoreBridge::DecodeError("menu role is no string");
    if (const auto role = menuTopLevelRole(name.get<std::string>())) read.roles.push_back(*role);
  }
  const auto hunt = answer.find("hunt");
  if (hunt != answer.end() && hunt->is_object()) {
    const auto labels = hunt->find("labels");
    read.hunt = MenuHuntAnswer{labels == hunt->end() ? std::map<MenuTopLevelRole, HuntLabel>{} : labelsFrom(*labels)};
  }
  return read;
}

MenuLayoutAnswer MenuLayout::layout(const MenuSituation& situation) {
  return fromAnswer(CoreBridge::call(kolvi_menu_roles, requestText(situation)));
}

const std::map<MenuTopLevelRole, std::string>& MenuLayout::labelKeys() {
  static const auto keys = [] {
    const auto lists = readCoreConstants<nlohmann::json>(kolvi_menu_lists);
    const auto base = lists.find("base");
    const auto labelKeys = lists.find("labelKeys");
    if (base == lists.end() || !base->is_array() || labelKeys == lists.end() || !labelKeys->is_object()) {
      throw CoreBridge::DecodeError("menu lists without base or labelKeys");
    }
    std::map<MenuTopLevelRole, std::string> read;
    for (const auto& [name, key] : labelKeys->items()) {
      const auto role = menuTopLevelRole(name);
      if (role && key.is_string()) read[*role] = key.get<std::string>();
    }
    return read;
  }();
  return keys;
}

std::string MenuLayout::hotkeyWarningNames(const std::vector<std::string>& refusedActionKeys,
                                           const std::function<std::string(std::string_view)>& localize) {
  std::string joined;
  for (const auto& key : refusedActionKeys) {
    if (!joined.empty()) joined += ", ";
    joined += localize(key);
  }
  return joined;
}

}  // namespace zandurex
