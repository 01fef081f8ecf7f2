#include "AutoKeyboard/LayoutFixTemplateSearch.h"

#include "AutoKeyboard/LayoutFixJSON.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {
namespace {

struct Request {
  std::string query;
  std::vector<KeyboardTransformation> transformations;
  std::vector<LayoutFixLayout> layouts;
  std::optional<std::string> currentLayout;  // left out when unknown
};

void to_json(nlohmann::ordered_json& json, const Request& request) {
  json = nlohmann::ordered_json::object();
  json["query"] = request.query;
  json["transformations"] = request.transformations;
  json["layouts"] = request.layouts;
  putPresent(json, "currentLayout", request.currentLayout);
}

struct Answer {
  std::optional<std::vector<LayoutFixTemplateMatch>> matches;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(Answer, matches)

std::vector<LayoutFixTemplateMatch> matchesFor(const Request& request) {
  try {
    return CoreBridge::call<Answer>(kolvi_layout_fix_template_search, request)
        .matches.value_or(std::vector<LayoutFixTemplateMatch>{});
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

void from_json(const nlohmann::json& json, LayoutFixTemplateMatch& match) {
  match.index = json.at("index").get<std::int64_t>();
  match.paste = json.value("paste", false);
}

std::vector<LayoutFixTemplateMatch> LayoutFixTemplateSearch::search(
    const std::string& query, const std::vector<KeyboardTransformation>& transformations,
    const std::vector<LayoutFixLayout>& layouts, const std::optional<std::string>& currentLayout) {
  return matchesFor({query, transformations, layouts, currentLayout});
}

bool LayoutFixTemplateSearch::needsPaste(const std::string& text) {
  if (text.empty()) return false;
  // The one-template search answers the core's own paste flag for the text.
  const auto matches = matchesFor({"", {{"", text}}, {}, std::nullopt});
  return matches.empty() || matches.front().paste;
}

}  // namespace zandurex
