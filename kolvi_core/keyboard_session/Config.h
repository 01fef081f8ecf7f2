#pragma once
// What the host has told a keyboard session about its environment (layouts,
// settings, availability, capabilities), each kept at its newest revision, and
// what the session derives from it for every key.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::keyboard_session {

enum class Platform { MacOS, Windows, Linux };

struct Capabilities {
  Platform os = Platform::MacOS;
  bool terminal_fallback = false;
  bool layout_judge = false;
  std::optional<std::string> typo_model_id;
  std::vector<std::string> personal_spellcheck_languages;
};

struct Availability {
  std::uint64_t revision = 0;
  bool allowed = false, capture_allowed = false, secure = false, dictating = false, excluded = false,
       elevated = false, ime_blocked = false;
  bool known = false;
  bool current = false;

  bool fully_available() const {
    return allowed && capture_allowed && !secure && !dictating && !excluded && !elevated && !ime_blocked;
  }
};

class Config {
 public:
  Config();
  // Built from the fields of a "Start" event; `repeats` tells which of its
  // objects held a member twice ("" for the event itself).
  static Config from_start(const Json& fields, bool capabilities_repeat, bool availability_repeats);

  // Each answers whether the session must drop its work in progress.
  bool set_layouts(const Json& object, std::uint64_t revision);
  bool set_settings(const Json& object);
  bool set_availability(const Json& value, bool repeated_keys);

  void observe(const std::optional<std::string>& layout_id);
  void refresh_classes();
  Json request() const;
  std::optional<std::string> character(const std::string& key) const;
  std::optional<std::string> character(const std::string& key, const std::optional<std::string>& layout_id) const;
  std::optional<std::string> key_id(const std::string& key) const;
  bool is_boundary(const std::string& key) const;
  bool has_transformations() const;
  bool has_layout(const std::string& id) const;

  // The settings value under `key`, or null.
  const Json& setting(const std::string& key) const;
  bool setting_true(const std::string& key) const;

  const Capabilities& capabilities() const { return capabilities_; }
  Platform platform() const { return capabilities_.os; }
  bool windows() const { return capabilities_.os == Platform::Windows; }
  Availability& availability() { return availability_; }
  const Availability& availability() const { return availability_; }
  const std::optional<std::string>& current_layout() const { return current_; }
  const std::optional<std::string>& ascii_layout() const { return ascii_; }
  const Json& settings() const { return settings_; }
  const Json& classes() const { return classes_; }

 private:
  const Json* layout(const std::optional<std::string>& id) const;

  Json settings_;
  std::optional<std::uint64_t> settings_revision_;
  Json layouts_ = Json::array();
  Json key_positions_ = Json::object();
  std::optional<std::string> ascii_;
  std::optional<std::string> current_;
  std::optional<std::string> preferred_cyrillic_;
  std::optional<std::uint64_t> layouts_revision_;
  Availability availability_;
  Capabilities capabilities_;
  Json classes_;
};

}  // namespace kolvi::keyboard_session
