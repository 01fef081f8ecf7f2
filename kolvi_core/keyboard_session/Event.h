#pragma once
// One event a host sends to a keyboard session: the envelope (session, order,
// host time, kind) and the kind's fields.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/Json.h"
#include "keyboard_session/RequestReader.h"

namespace kolvi::keyboard_session {

enum class EventKind {
  Start, Reset, Stop, CaptureLost, SettingsChanged, LayoutsChanged, LayoutObserved, Key, PointerDown,
  TargetChanged, CaretMoved, AvailabilityChanged, ExplicitAction, TargetInfo, TextRead, SpellReply,
  ModelReply, EditPrepared, EditResult, Interference, LayoutResult, TimerFired
};

// A non-negative integer that fits 64 bits, written without a fraction.
std::optional<std::uint64_t> unsigned_of(const Json* value);

struct Event {
  std::uint64_t session_id = 0;
  std::uint64_t seq = 0;
  std::uint64_t time_ms = 0;
  EventKind kind = EventKind::Reset;
  Json fields = Json::object();
  // Members of the event object given more than once, by relative pointer.
  std::set<std::string> repeated;

  const Json* field(std::string_view key) const;
  std::optional<std::string> text(std::string_view key) const;
  std::optional<std::uint64_t> integer(std::string_view key) const;
  // Whether the object under `key` (or the event itself for "") held a member twice.
  bool repeats_in(std::string_view key) const;
};

// Nothing for an invalid envelope; `path` is the event's pointer in `request`.
std::optional<Event> decode_event(const ParsedRequest& request, const Json& value, const std::string& path);

}  // namespace kolvi::keyboard_session
