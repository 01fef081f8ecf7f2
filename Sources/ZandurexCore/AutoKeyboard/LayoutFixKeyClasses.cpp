#include "AutoKeyboard/LayoutFixKeyClasses.h"

#include <algorithm>

namespace zandurex {
namespace {

std::set<std::string> asSet(const std::vector<std::string>& keys) { return {keys.begin(), keys.end()}; }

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

}  // namespace zandurex
