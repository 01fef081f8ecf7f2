#include "term_preset_editing/TermPresetEditing.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "json/Fields.h"
#include "text/IdentifierParts.h"
#include "text/TermPresets.h"
#include "text/UnicodeText.h"

namespace kolvi::term_preset_editing {

namespace {

using text::kGeneralPresetID;

bool require_flag(const Json& object, std::string_view key) {
  const Json* v = json::member(object, key);
  if (v == nullptr || !v->is_boolean()) throw RequestRefused{};
  return v->get<bool>();
}

std::vector<std::string> require_strings(const Json& object, std::string_view key) {
  auto list = json::optional_string_array(object, key);
  if (!list) throw RequestRefused{};
  return std::move(*list);
}

struct Choice {
  std::string id;
  std::string name;
};

std::vector<Choice> read_choices(const Json& object, std::string_view key) {
  const Json* list = json::member(object, key);
  if (list == nullptr || !list->is_array()) throw RequestRefused{};
  std::vector<Choice> choices;
  for (const auto& element : *list) {
    if (!element.is_object()) throw RequestRefused{};
    choices.push_back({json::require_string(element, "id"), json::require_string(element, "name")});
  }
  return choices;
}

// Identifiers other than the general one, by name in code-point order (the
// byte order of UTF-8), equal names in request order.
Json ordered_ids(std::vector<Choice> choices) {
  std::erase_if(choices, [](const Choice& c) { return c.id == kGeneralPresetID; });
  std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) { return a.name < b.name; });
  Json ids = Json::array();
  for (auto& choice : choices) ids.push_back(std::move(choice.id));
  return ids;
}

}  // namespace

Json permission(const Json& request) {
  const Json& object = json::require_object(request);
  const auto id = json::require_string(object, "id");
  const bool builtIn = require_flag(object, "isBuiltIn");
  const auto action = json::require_string(object, "action");
  if (action == "edit") return Json{{"allowed", !builtIn}};
  // The general preset stays even when the user made it.
  if (action == "delete") return Json{{"allowed", !builtIn && id != kGeneralPresetID}};
  throw RequestRefused{};
}

Json new_identifier(const Json& request) {
  const Json& object = json::require_object(request);
  const auto base = json::optional_string(object, "baseID");
  const auto existing = require_strings(object, "existingIDs");
  const auto seed = json::require_string(object, "randomSeed");
  const std::unordered_set<std::string> taken(existing.begin(), existing.end());

  if (base && text::is_safe_identifier(*base)) {
    const auto copy = *base + "-copy";
    // The counter ends once the candidate outgrows a safe identifier.
    for (std::size_t counter = 1;; ++counter) {
      const auto candidate = counter == 1 ? copy : text::numbered(copy, counter);
      if (!text::is_safe_identifier(candidate)) break;
      if (!taken.contains(candidate)) return Json{{"id", candidate}};
    }
  }
  const auto stem = "custom-" + text::seed_stem(seed, "custom");
  if (!taken.contains(stem)) return Json{{"id", stem}};
  for (std::size_t counter = 2;; ++counter) {
    const auto candidate = text::numbered(stem, counter);
    if (!taken.contains(candidate)) return Json{{"id", candidate}};
  }
}

Json heard_text(const Json& request) {
  const Json& object = json::require_object(request);
  if (const auto text = json::optional_string(object, "text")) {
    Json heard = Json::array();
    std::size_t start = 0;
    while (start <= text->size()) {
      const auto comma = std::min(text->find(',', start), text->size());
      const auto piece = text::trim(std::string_view(*text).substr(start, comma - start));
      if (!piece.empty()) heard.push_back(std::string(piece));
      start = comma + 1;
    }
    return Json{{"heard", std::move(heard)}};
  }
  const auto forms = require_strings(object, "heard");
  std::string joined;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (i > 0) joined += ", ";
    joined += forms[i];
  }
  return Json{{"text", std::move(joined)}};
}

Json ordered_choices(const Json& request) {
  const Json& object = json::require_object(request);
  auto builtIn = read_choices(object, "builtIn");
  auto user = read_choices(object, "user");
  const auto isGeneral = [](const Choice& c) { return c.id == kGeneralPresetID; };
  const bool hasGeneral = std::any_of(builtIn.begin(), builtIn.end(), isGeneral) ||
                          std::any_of(user.begin(), user.end(), isGeneral);

  Json builtInOrder = Json::array();
  if (hasGeneral) builtInOrder.push_back(kGeneralPresetID);
  for (auto& id : ordered_ids(std::move(builtIn))) builtInOrder.push_back(std::move(id));
  return Json{{"builtInOrder", std::move(builtInOrder)}, {"userOrder", ordered_ids(std::move(user))}};
}

}  // namespace kolvi::term_preset_editing
