#include "audio_sources/SourceLists.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "json/Fields.h"

namespace kolvi::audio_sources {

namespace {

// The array member, an empty list for absent or null; another type refuses.
Json::array_t entries(const Json& request, std::string_view key) {
  const Json* value = json::member(json::require_object(request), key);
  if (value == nullptr || value->is_null()) return {};
  if (!value->is_array()) throw RequestRefused{};
  return value->get<Json::array_t>();
}

std::string name_of(const Json& entry) {
  const Json* name = json::member(entry, "name");
  return name != nullptr && name->is_string() ? name->get<std::string>() : std::string();
}

std::string lowered(const std::string& text) {
  std::string out;
  icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

// Entries in the order of their precomputed keys; equal keys keep their order.
template <class Key>
Json::array_t sorted_by(Json::array_t items, const std::vector<Key>& sortKeys) {
  std::vector<std::size_t> order(items.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sortKeys[a] < sortKeys[b]; });
  Json::array_t sorted;
  sorted.reserve(items.size());
  for (const auto index : order) sorted.push_back(std::move(items[index]));
  return sorted;
}

}  // namespace

Json list_applications(const Json& request) {
  auto applications = entries(request, "applications");
  std::vector<std::pair<bool, std::string>> sortKeys;
  sortKeys.reserve(applications.size());
  for (const auto& entry : applications) {
    // Playing sorts first: its key is false.
    sortKeys.emplace_back(!json::lenient_flag(entry, "isPlaying"), lowered(name_of(entry)));
  }
  return Json{{"applications", sorted_by(std::move(applications), sortKeys)}};
}

Json list_microphones(const Json& request) {
  auto devices = entries(request, "devices");
  const Json* prefixMember = json::member(request, "ownPrefix");
  const auto prefix = prefixMember != nullptr && prefixMember->is_string() ? prefixMember->get<std::string>() : std::string();

  Json::array_t kept;
  std::vector<std::string> sortKeys;
  for (auto& entry : devices) {
    const Json* name = json::member(entry, "name");
    const bool own = !prefix.empty() && name != nullptr && name->is_string() &&
                     name->get_ref<const std::string&>().starts_with(prefix);
    if (own) continue;
    sortKeys.push_back(name_of(entry));
    kept.push_back(std::move(entry));
  }
  return Json{{"devices", sorted_by(std::move(kept), sortKeys)}};
}

}  // namespace kolvi::audio_sources
