#include "attribution/Manifest.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "json/Fields.h"

namespace kolvi::attribution {

namespace {

// Decimal digits, letter numbers (Roman numerals) and other numbers (superscripts).
bool is_numeric(UChar32 c) {
  const auto type = u_charType(c);
  return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

}  // namespace

Manifest Manifest::from(const Json& value) {
  const Json& object = json::require_object(value);
  return {json::require_string(object, "id"), json::require_string(object, "license"),
          json::require_string(object, "sourceURL"), json::require_string(object, "sourceRevision")};
}

std::string Manifest::display_name() const {
  std::string_view address = sourceURL;
  const auto pinned = address.find("/tree/" + sourceRevision);
  if (pinned != std::string_view::npos) address = address.substr(0, pinned);
  const auto lastPart = address.substr(address.rfind('/') + 1);  // npos + 1 == 0: the whole address
  return lastPart.empty() ? id : std::string(lastPart);
}

std::string Manifest::pinned_source_url() const {
  if (sourceURL.find(sourceRevision) != std::string::npos) return sourceURL;
  const auto end = sourceURL.find_last_not_of('/');
  return sourceURL.substr(0, end == std::string::npos ? 0 : end + 1) + "/tree/" + sourceRevision;
}

std::vector<Manifest> manifests_from(const Json* value) {
  std::vector<Manifest> manifests;
  if (value == nullptr || value->is_null()) return manifests;
  if (!value->is_array()) throw RequestRefused{};
  for (const auto& element : *value) manifests.push_back(Manifest::from(element));
  return manifests;
}

std::string normalized_license(std::string_view license) {
  icu::UnicodeString lowered =
      icu::UnicodeString::fromUTF8(icu::StringPiece(license.data(), static_cast<int32_t>(license.size())));
  lowered.toLower(icu::Locale::getRoot());
  icu::UnicodeString kept;
  for (int32_t i = 0; i < lowered.length(); i = lowered.moveIndex32(i, 1)) {
    const UChar32 c = lowered.char32At(i);
    if (u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || is_numeric(c)) kept.append(c);
  }
  std::string key;
  return kept.toUTF8String(key);
}

}  // namespace kolvi::attribution
