#pragma once

#include <cstdint>
#include <optional>

#include "bridge/JSONValue.h"

namespace zandurex {

// All dictation settings, as the core's dictation-settings codec reads,
// clamps and writes them. The record is kept in the codec's form; the store
// reads and changes only the members below. Compared member by member.
class DictationSettings {
 public:
  // The factory defaults.
  static const DictationSettings& defaults();

  // Any stored document of any age (older trigger flags included); nothing
  // when the codec refuses it.
  static std::optional<DictationSettings> decoded(const JSONValue& value);
  // The form to store, which always holds "triggers"; nothing when the codec
  // refuses the record.
  std::optional<JSONValue> encoded() const;

  // Every value within its limits. A refusal of the core keeps the record as
  // it is (counted and logged once by the bridge).
  DictationSettings clamped() const;

  // How far the system output is lowered while dictating, in percent.
  std::int64_t playbackAttenuationPercent() const;
  void setPlaybackAttenuationPercent(std::int64_t percent);

  // Between the clipboard write and the paste of a dictation.
  std::int64_t pasteDelayMilliseconds() const;

  // Width of the dictation HUD panel in points.
  double hudWidth() const;
  void setHudWidth(double width);

  const JSONValue& record() const { return record_; }

  friend bool operator==(const DictationSettings&, const DictationSettings&) = default;

 private:
  explicit DictationSettings(JSONValue record) : record_(std::move(record)) {}

  template <class Value>
  void setMember(std::string_view key, Value value);

  JSONValue record_;
};

}  // namespace zandurex
