#pragma once
// The raw values and the stored envelope {"mode": raw value} that the
// translator mode and the style engine mode share.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/JSONValue.h"

namespace zandurex::mode_envelope {

inline constexpr std::array<std::string_view, 3> rawValues = {"automatic", "appleOnly", "localOnly"};

template <class Mode>
std::optional<Mode> fromRawValue(std::string_view rawValue) {
  for (std::size_t i = 0; i < rawValues.size(); ++i) {
    if (rawValues[i] == rawValue) return static_cast<Mode>(i);
  }
  return std::nullopt;
}

template <class Mode>
std::string_view rawValueOf(Mode mode) {
  return rawValues[static_cast<std::size_t>(mode)];
}

// An unknown string reads as the first mode (automatic).
template <class Mode>
std::optional<Mode> decoded(const JSONValue& envelope) {
  const auto member = envelope.member("mode");
  const auto text = member ? member->string() : std::nullopt;
  if (!text) return std::nullopt;
  return fromRawValue<Mode>(*text).value_or(static_cast<Mode>(0));
}

template <class Mode>
JSONValue encoded(Mode mode) {
  return JSONValue::Object{{"mode", std::string(rawValueOf(mode))}};
}

}  // namespace zandurex::mode_envelope
