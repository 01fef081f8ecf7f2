#include "AutoKeyboard/LayoutFixKeyClasses.h"

#include <algorithm>

#include "AutoKeyboard/LayoutFixCore.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {
namespace {

std::set<std::string> asSet(const std::vector<std::string>& keys) { return {keys.begin(), keys.end()}; }

struct KeyClassesRequest {
  std::vector<LayoutFixLayout> layouts;
  std::vector<std::string> pairs;
  AutoKeyboardSettings::LookBack lookBack;
};
ZANDUREX_JSON_RECORD_WRITER(KeyClassesRequest, layouts, pairs, lookBack)

}  // namespace

LayoutFixKeyClasses LayoutFixKeyClassesAnswer::classes() const {
  LayoutFixKeyClasses classes;
  classes.boundary = asSet(boundary);
  classes.ambiguous = asSet(ambiguous);
  for (const auto& [id, keys] : typoLayouts) classes.typoLayouts[id] = asSet(keys);
  classes.typoLanguages = typoLanguages;
  classes.historyLimit = std::max<std::int64_t>(historyLimit, 0);
  return classes;
}

void from_json(const nlohmann::json& json, LayoutFixKeyClassesAnswer& answer) {
  LayoutFixKeyClassesAnswer read;
  json.at("boundary").get_to(read.boundary);
  json.at("ambiguous").get_to(read.ambiguous);
  if (const auto limit = json.find("historyLimit"); limit != json.end()) limit->get_to(read.historyLimit);
  if (const auto layouts = json.find("typoLayouts"); layouts != json.end()) {
    for (const auto& [id, entry] : layouts->items()) entry.at("boundary").get_to(read.typoLayouts[id]);
  }
  if (const auto languages = json.find("typoLanguages"); languages != json.end()) {
    languages->get_to(read.typoLanguages);
  }
  answer = std::move(read);
}

std::optional<LayoutFixKeyClasses> LayoutFixCore::keyClasses(const std::vector<LayoutFixLayout>& layouts,
                                                            const std::vector<std::string>& pairs,
                                                            const AutoKeyboardSettings::LookBack& lookBack) const {
  const auto answer = CoreBridge::tolerated<LayoutFixKeyClassesAnswer>(
      kolvi_layout_fix_key_classes, KeyClassesRequest{layouts, pairs, lookBack}, "kolvi_layout_fix_key_classes");
  if (!answer) return std::nullopt;
  return answer->classes();
}

}  // namespace zandurex
