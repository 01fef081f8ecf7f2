#pragma once

#include <optional>
#include <string_view>

#include "bridge/JSONValue.h"

namespace zandurex {

// The application's user defaults: one JSON value per key, kept across
// launches. Every operation is safe from any thread; a value set is seen by
// every later read in the process. Failures to persist are logged by the
// implementation and never reach the caller: the value stays set in memory.
class UserDefaults {
 public:
  virtual ~UserDefaults() = default;

  virtual std::optional<JSONValue> value(std::string_view key) const = 0;
  // A value holding a non-finite number or a string that is not UTF-8 cannot
  // be kept and is dropped (logged).
  virtual void setValue(std::string_view key, const JSONValue& value) = 0;
  virtual void removeValue(std::string_view key) = 0;

  // Keeps a time-stamped copy of a value under `key` that the application
  // could not read, once per distinct value, and logs it once. The value
  // itself stays as it is until it is next set.
  virtual void keepAside(std::string_view key, const JSONValue& value) = 0;
};

}  // namespace zandurex
