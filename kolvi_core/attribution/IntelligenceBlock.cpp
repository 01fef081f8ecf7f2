#include "attribution/IntelligenceBlock.h"

#include "attribution/Manifest.h"
#include "json/Fields.h"

namespace kolvi::attribution {

namespace {

using attribution_texts::Language;

std::string link(std::string_view address) { return "[" + std::string(address) + "](" + std::string(address) + ")"; }

std::string licence_text(std::string_view license) {
  if (normalized_license(license) == "apache20") {
    return "[Apache 2.0](" + std::string(attribution_texts::kApachePage) + ")";
  }
  return std::string(license);
}

// What became of the weights, and where the model and the build in use are.
std::string note(Language language, const Json& manifest, const std::string& source) {
  const auto modification = json::optional_string(manifest, "modification");
  if (!modification) {
    return std::string(attribution_texts::weights_kept_word(language)) + " " +
           std::string(attribution_texts::source_word(language)) + ": " + link(source) + ".";
  }
  std::string text = *modification;
  if (const auto original = json::optional_string(manifest, "originalURL")) {
    text += " " + std::string(attribution_texts::source_word(language)) + ": " + link(*original) + ".";
  }
  return text + " " + std::string(attribution_texts::build_used_word(language)) + ": " + link(source) + ".";
}

}  // namespace

std::string intelligence_block(Language language, const Json& manifest) {
  const Json& object = json::require_object(manifest);
  const std::string license = json::require_string(object, "license");
  const std::string creator =
      json::optional_string(object, "creator").value_or(std::string(attribution_texts::kDefaultCreator));
  const std::string source = json::require_string(object, "sourceURL");
  const std::string noteText = note(language, object, source);
  const std::string displayName = json::require_string(object, "displayName");
  return attribution_texts::intelligence_credit(language, displayName, creator, licence_text(license), noteText);
}

}  // namespace kolvi::attribution
