#include "keyboard_session/Event.h"

#include <array>

namespace kolvi::keyboard_session {

namespace {

constexpr std::array<std::string_view, 22> kKindNames = {
    "Start",          "Reset",      "Stop",          "CaptureLost",  "SettingsChanged", "LayoutsChanged",
    "LayoutObserved", "Key",        "PointerDown",   "TargetChanged", "CaretMoved",     "AvailabilityChanged",
    "ExplicitAction", "TargetInfo", "TextRead",      "SpellReply",   "ModelReply",      "EditPrepared",
    "EditResult",     "Interference", "LayoutResult", "TimerFired"};

std::optional<EventKind> kind_of(const Json& value) {
  const Json* name = &value;
  if (value.is_object()) {
    if (value.size() != 1 || !value.begin().value().is_null()) return std::nullopt;
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
      if (value.begin().key() == kKindNames[i]) return static_cast<EventKind>(i);
    }
    return std::nullopt;
  }
  if (!name->is_string()) return std::nullopt;
  for (std::size_t i = 0; i < kKindNames.size(); ++i) {
    if (name->get_ref<const std::string&>() == kKindNames[i]) return static_cast<EventKind>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::uint64_t> unsigned_of(const Json* value) {
  if (value == nullptr) return std::nullopt;
  if (value->is_number_unsigned()) return value->get<std::uint64_t>();
  if (value->is_number_integer() && value->get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(value->get<std::int64_t>());
  return std::nullopt;
}

const Json* Event::field(std::string_view key) const {
  const auto found = fields.find(key);
  return found == fields.end() ? nullptr : &*found;
}

std::optional<std::string> Event::text(std::string_view key) const {
  const Json* value = field(key);
  return value && value->is_string() ? std::optional<std::string>(value->get<std::string>()) : std::nullopt;
}

std::optional<std::uint64_t> Event::integer(std::string_view key) const { return unsigned_of(field(key)); }

bool Event::repeats_in(std::string_view key) const {
  const std::string prefix = key.empty() ? std::string("/") : member_path("", key) + "/";
  for (auto it = repeated.lower_bound(prefix); it != repeated.end() && it->starts_with(prefix); ++it) {
    if (it->find('/', prefix.size()) == std::string::npos) return true;
  }
  return false;
}

std::optional<Event> decode_event(const ParsedRequest& request, const Json& value, const std::string& path) {
  if (!value.is_object()) return std::nullopt;
  Event event;
  for (const char* key : {"sessionId", "seq", "timeMs", "event"}) {
    if (request.repeats(path, key)) return std::nullopt;
  }
  const auto session = unsigned_of(value.contains("sessionId") ? &value.at("sessionId") : nullptr);
  const auto seq = unsigned_of(value.contains("seq") ? &value.at("seq") : nullptr);
  const auto time = unsigned_of(value.contains("timeMs") ? &value.at("timeMs") : nullptr);
  const auto kind = value.contains("event") ? kind_of(value.at("event")) : std::nullopt;
  if (!session || !seq || !time || !kind) return std::nullopt;
  event.session_id = *session;
  event.seq = *seq;
  event.time_ms = *time;
  event.kind = *kind;
  for (const auto& [key, member] : value.items()) {
    if (key != "sessionId" && key != "seq" && key != "timeMs" && key != "event") event.fields[key] = member;
  }
  for (auto it = request.repeated.lower_bound(path + "/"); it != request.repeated.end() && it->starts_with(path + "/"); ++it) {
    event.repeated.insert(it->substr(path.size()));
  }
  return event;
}

}  // namespace kolvi::keyboard_session
