#include "onboarding/PreselectedLanguages.h"

#include "json/Fields.h"
#include "languages/Languages.h"

namespace kolvi::onboarding {

Json preselected_languages(const Json& request) {
  const auto system = json::optional_string(json::require_object(request), "systemLanguageCode");
  Json codes = Json::array();
  if (system && *system != "en" && languages::is_language(*system)) codes.push_back(*system);
  codes.push_back("en");
  return codes;
}

}  // namespace kolvi::onboarding
