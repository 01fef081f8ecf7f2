#include "usage/WindowEvent.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "json/Fields.h"
#include "usage/Bucket.h"
#include "usage/Metric.h"
#include "usage/UsageRules.h"

namespace kolvi::usage {

namespace {

using Member = std::pair<std::string_view, std::string_view>;  // (event member, request map)

// Copies each request map that is a non-empty object under its event member.
void copy_maps(const Json& request, std::initializer_list<Member> members, Json& group) {
  for (const auto& [member, map] : members) {
    const Json* value = json::member(request, map);
    if (value != nullptr && value->is_object() && !value->empty()) group[std::string(member)] = *value;
  }
}

// The counted kinds and their total; nothing when no kind counted.
std::optional<Json> keyboard(const Json& request) {
  const Json* byKind = json::member(request, "keyboardByKind");
  if (byKind == nullptr || !byKind->is_object()) return std::nullopt;
  Json counted = Json::object();
  std::int64_t total = 0;
  for (const auto kind : kKeyboardKinds) {
    const auto field = json::strict_optional<std::uint64_t>(*byKind, kind);
    if (!field.has_value() || field.value < 1) continue;
    const auto limited = static_cast<std::int64_t>(std::min<std::uint64_t>(field.value, kMaximum));
    counted[std::string(kind)] = limited;
    if (kind != "undone") total = std::min(total + limited, kMaximum);
  }
  if (counted.empty()) return std::nullopt;
  return Json{{"byKind", std::move(counted)}, {"count", total}};
}

}  // namespace

Json window_event(const Json& request) {
  const Json& object = json::require_object(request);
  const std::string build = json::require_string(object, "build");
  const Bucket plain = Bucket::read(json::member(object, "plainDictation"));
  const Bucket translated = Bucket::read(json::member(object, "translatedDictation"));
  const Bucket secretary = Bucket::read(json::member(object, "secretary"));
  const Bucket subtitles = Bucket::read(json::member(object, "subtitles"));
  const Bucket hover = Bucket::read(json::member(object, "hover"));

  Json event{{"build", build}, {"windowSeconds", bounded_integer(json::member(object, "windowSeconds"))}};
  if (const Json* model = json::member(object, "model");
      model != nullptr && model->is_string() && !model->get_ref<const std::string&>().empty()) {
    event["model"] = *model;
  }
  const auto keys = keyboard(object);
  if (keys) event["keyboard"] = *keys;

  Json dictation = Json::object();
  if (plain.count != 0) dictation["plain"] = plain.event();
  if (translated.count != 0) dictation["translate"] = translated.event();
  copy_maps(object,
            {{"byLanguage", "dictationByLanguage"},
             {"byPair", "dictationByPair"},
             {"byPreset", "dictationByPreset"},
             {"byMode", "dictationByMode"},
             {"byCompute", "dictationByCompute"},
             {"failed", "dictationFailures"},
             {"failedByLanguage", "dictationFailedByLanguage"},
             {"failedByPreset", "dictationFailedByPreset"}},
            dictation);
  if (!dictation.empty()) event["dictation"] = std::move(dictation);

  if (secretary.count != 0) {
    Json group = secretary.event();
    copy_maps(object, {{"byLanguage", "secretaryByLanguage"}, {"byCompute", "secretaryByCompute"}}, group);
    event["secretary"] = std::move(group);
  }
  if (subtitles.count != 0) {
    Json group = subtitles.event();
    copy_maps(object, {{"byPair", "subtitlesByPair"}}, group);
    event["subtitles"] = std::move(group);
  }
  if (hover.count != 0) {
    Json group = hover.event();
    copy_maps(object, {{"byPair", "hoverByPair"}}, group);
    event["hover"] = std::move(group);
  }

  const Json* failures = json::member(object, "dictationFailures");
  const bool anyFailure = failures != nullptr && failures->is_object() && !failures->empty();
  const bool isEmpty = plain.count == 0 && translated.count == 0 && secretary.count == 0 && subtitles.count == 0 &&
                       hover.count == 0 && !keys && !anyFailure;
  return Json{{"event", std::move(event)}, {"isEmpty", isEmpty}};
}

}  // namespace kolvi::usage
