#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/JSONValue.h"

namespace zandurex {

// One usage event waiting to be sent, such as "usage.window" or
// "onboarding.screen".
struct UsageEvent {
  std::string name;
  double at = 0;  // seconds since 1970; for "usage.window" the window's start
  JSONValue::Object properties;
  // Tells queued events apart, so a sent batch removes exactly its own
  // events; fresh for every event made or read, never stored.
  std::uint64_t identity = nextIdentity();

  // {"name", "ts": whole milliseconds since 1970 (cut toward zero), "props"}.
  JSONValue dictionary() const;
  // Needs a string "name" and an integer "ts"; "props" that is not an object
  // reads as none.
  static std::optional<UsageEvent> fromDictionary(const JSONValue& value);

  // A JSON array, oldest first; nothing when an event cannot be written.
  static std::optional<std::string> encodeList(const std::vector<UsageEvent>& events);
  // Missing bytes, bytes that are not JSON and JSON that is not an array give
  // no events; elements that are not events are skipped.
  static std::vector<UsageEvent> decodeList(const std::optional<std::string>& bytes);

  static std::uint64_t nextIdentity();

  // Identity aside.
  friend bool operator==(const UsageEvent& lhs, const UsageEvent& rhs) {
    return lhs.name == rhs.name && lhs.at == rhs.at && lhs.properties == rhs.properties;
  }
};

}  // namespace zandurex
