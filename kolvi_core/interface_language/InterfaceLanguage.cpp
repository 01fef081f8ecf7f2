#include "interface_language/InterfaceLanguage.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "json/Fields.h"

namespace kolvi::interface_language {

std::optional<std::string> supported(std::string_view tag) {
  const auto cut = tag.find_first_of("-_");
  const auto base = tag.substr(0, cut);
  std::string lowered;
  icu::UnicodeString::fromUTF8(icu::StringPiece(base.data(), static_cast<int32_t>(base.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(lowered);
  for (const auto code : kLanguages) {
    if (lowered == code) return std::string(code);
  }
  return std::nullopt;
}

Json pick(const Json& request) {
  const Json& object = json::require_object(request);
  const auto chosen = json::optional_string(object, "chosen");
  json::optional_string(object, "platform");  // checked for its type only
  const auto preferred = json::optional_string_array(object, "preferred").value_or(std::vector<std::string>{});

  std::optional<std::string> language;
  if (chosen) language = supported(*chosen);
  for (size_t i = 0; !language && i < preferred.size(); ++i) language = supported(preferred[i]);
  return Json{{"language", language.value_or(std::string(kFallback))}};
}

Json list() {
  Json languages = Json::array();
  for (const auto code : kLanguages) languages.push_back(code);
  return Json{{"fallback", kFallback}, {"languages", std::move(languages)}};
}

}  // namespace kolvi::interface_language
