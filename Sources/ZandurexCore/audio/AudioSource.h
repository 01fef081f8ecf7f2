#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace zandurex {

// Where sound is captured from: one application's audio (its identity, see
// AudioSourceLister, and display name), one input device (the server's
// device name as its UID, and display name) or the whole system output (a
// name only; never listed, never opened). An immutable value.
//
// Equality compares the case and every field, names included; matches by
// identity alone are made explicitly where they are wanted.
class AudioSource {
 public:
  enum class Kind { application, inputDevice, systemOutput };

  static AudioSource application(std::string bundlePath, std::string name);
  static AudioSource inputDevice(std::string uid, std::string name);
  static AudioSource systemOutput(std::string name);

  Kind kind() const { return kind_; }
  // The application's identity or the device UID; empty for the system output.
  const std::string& identifier() const { return identifier_; }
  const std::string& displayName() const { return name_; }
  bool isMicrophone() const { return kind_ == Kind::inputDevice; }

  bool operator==(const AudioSource&) const = default;

 private:
  AudioSource(Kind kind, std::string identifier, std::string name);

  Kind kind_;
  std::string identifier_;
  std::string name_;
};

// The stored form: {"application": {"bundlePath", "name"}}, {"inputDevice":
// {"uid", "name"}} or {"systemOutput": {"name"}}.
nlohmann::json audioSourceJSON(const AudioSource& source);

// Ignores unknown keys; needs exactly one case key and every field of the case
// as a string, else throws nlohmann's type_error (wrong type, no or several
// cases) or out_of_range (a missing field).
AudioSource audioSourceFromJSON(const nlohmann::json& json);

}  // namespace zandurex

namespace nlohmann {

template <>
struct adl_serializer<zandurex::AudioSource> {
  static void to_json(json& json, const zandurex::AudioSource& source) {
    json = zandurex::audioSourceJSON(source);
  }
  static zandurex::AudioSource from_json(const json& json) {
    return zandurex::audioSourceFromJSON(json);
  }
};

}  // namespace nlohmann

template <>
struct std::hash<zandurex::AudioSource> {
  std::size_t operator()(const zandurex::AudioSource& source) const noexcept;
};
