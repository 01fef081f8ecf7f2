#include "update_feed/Versions.h"

#include <algorithm>
#include <optional>

#include "json/Fields.h"

namespace kolvi::update_feed {

namespace {

std::optional<Version> version_of(const Json* value) {
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return parse_version(value->get_ref<const std::string&>());
}

}  // namespace

std::strong_ordering compare_versions(const Version& left, const Version& right) {
  const auto length = std::max(left.size(), right.size());
  for (std::size_t i = 0; i < length; ++i) {
    const std::int64_t a = i < left.size() ? left[i] : 0;
    const std::int64_t b = i < right.size() ? right[i] : 0;
    if (a != b) return a <=> b;
  }
  return std::strong_ordering::equal;
}

std::string display_string(const Version& version) {
  std::string text = "v ";
  const auto shown = std::max<std::size_t>(version.size(), 3);
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += '.';
    text += std::to_string(i < version.size() ? version[i] : 0);
  }
  return text;
}

Json update_check(const Json& request) {
  const Json& object = json::require_object(request);
  const auto serverText = json::optional_string(object, "serverVersion");
  const auto current = version_of(json::member(object, "currentVersion"));
  const auto server = serverText ? parse_version(*serverText) : std::nullopt;

  if (!current || !server) return Json{{"result", "failed"}};
  if (compare_versions(*server, *current) > 0) return Json{{"result", "updateAvailable"}, {"version", *serverText}};
  return Json{{"result", "upToDate"}};
}

Json semantic_version(const Json& request) {
  const Json& object = json::require_object(request);
  const auto version = parse_version(json::require_string(object, "version"));
  if (!version) return Json{{"isVersion", false}};

  const auto otherText = json::optional_string(object, "other");
  const auto other = otherText ? parse_version(*otherText) : std::nullopt;
  Json answer{{"isVersion", true}, {"displayString", display_string(*version)}};
  answer["isNewerThanOther"] = other ? Json(compare_versions(*version, *other) > 0) : Json(nullptr);
  answer["isSameAsOther"] = other ? Json(compare_versions(*version, *other) == 0) : Json(nullptr);
  return answer;
}

}  // namespace kolvi::update_feed
