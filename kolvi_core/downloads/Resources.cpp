#include "downloads/Resources.h"

#include <algorithm>
#include <string>
#include <vector>

#include "json/Fields.h"

namespace kolvi::downloads {

namespace {

// A required array whose every element is a string.
std::vector<std::string> require_strings(const Json& object, std::string_view key) {
  auto strings = json::optional_string_array(object, key);
  if (!strings) throw RequestRefused{};
  return std::move(*strings);
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

Json constants() {
  Json speech = Json::object();
  for (const auto& [code, id] : kSystemSpeechAssets) speech[std::string(code)] = id;
  Json recognition = Json::array();
  for (const auto id : kRecognitionResources) recognition.push_back(id);
  return Json{{"appleSpeech", std::move(speech)},
              {"recognitionResources", std::move(recognition)},
              {"intelligencePrefix", kIntelligencePrefix},
              {"appleTranslationPrefix", kSystemTranslationPrefix},
              {"localModelPrefix", kLocalModelPrefix}};
}

Json resource_kind(const Json& request) {
  const std::string id = json::require_string(json::require_object(request), "id");
  const bool intelligence = id.starts_with(kIntelligencePrefix);
  const bool local = id.starts_with(kLocalModelPrefix);
  Json label = nullptr;
  if (!intelligence && !local) label = "downloads.resource." + id;
  return Json{{"isIntelligenceModel", intelligence},
              {"isAppleDictionary", id.starts_with(kSystemTranslationPrefix)},
              {"isLocalModel", local},
              {"labelKey", std::move(label)}};
}

Json worth_checking(const Json& request) {
  const Json& object = json::require_object(request);
  const auto all = require_strings(object, "all");
  const auto chosen = require_strings(object, "sourceLanguages");
  const auto supported = require_strings(object, "supportedSourceLanguages");

  std::vector<std::string> excluded;
  for (const auto& code : supported) {
    if (contains(chosen, code)) continue;
    for (const auto& [assetCode, id] : kSystemSpeechAssets) {
      if (assetCode == code) excluded.emplace_back(id);
    }
  }
  Json resources = Json::array();
  for (const auto& id : all) {
    if (!contains(excluded, id)) resources.push_back(id);
  }
  return Json{{"resources", std::move(resources)}};
}

}  // namespace kolvi::downloads
