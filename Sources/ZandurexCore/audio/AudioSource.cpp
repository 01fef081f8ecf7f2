#include "audio/AudioSource.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>

namespace zandurex {

namespace {

constexpr std::array<std::string_view, 3> caseKeys = {"application", "inputDevice",
                                                      "systemOutput"};

std::string field(const nlohmann::json& inner, const char* key) {
  return inner.at(key).get<std::string>();
}

}  // namespace

nlohmann::json audioSourceJSON(const AudioSource& source) {
  nlohmann::json inner = nlohmann::json::object();
  switch (source.kind()) {
    case AudioSource::Kind::application:
      inner["bundlePath"] = source.identifier();
      break;
    case AudioSource::Kind::inputDevice:
      inner["uid"] = source.identifier();
      break;
    case AudioSource::Kind::systemOutput:
      break;
  }
  inner["name"] = source.displayName();
  nlohmann::json json = nlohmann::json::object();
  json[std::string(caseKeys[static_cast<std::size_t>(source.kind())])] = std::move(inner);
  return json;
}

AudioSource::AudioSource(Kind kind, std::string identifier, std::string name)
    : kind_(kind), identifier_(std::move(identifier)), name_(std::move(name)) {}

AudioSource AudioSource::application(std::string bundlePath, std::string name) {
  return AudioSource(Kind::application, std::move(bundlePath), std::move(name));
}

AudioSource AudioSource::inputDevice(std::string uid, std::string name) {
  return AudioSource(Kind::inputDevice, std::move(uid), std::move(name));
}

AudioSource AudioSource::systemOutput(std::string name) {
  return AudioSource(Kind::systemOutput, {}, std::move(name));
}

AudioSource audioSourceFromJSON(const nlohmann::json& json) {
  if (!json.is_object()) {
    throw nlohmann::json::type_error::create(302, "an audio source must be an object", &json);
  }
  const nlohmann::json* inner = nullptr;
  std::size_t found = 0;
  for (std::size_t i = 0; i < caseKeys.size(); ++i) {
    const auto member = json.find(std::string(caseKeys[i]));
    if (member == json.end()) continue;
    inner = &*member;
    found = found == 0 ? i + 1 : caseKeys.size() + 1;
  }
  if (found == 0 || found > caseKeys.size()) {
    throw nlohmann::json::type_error::create(302, "an audio source needs exactly one case",
                                             &json);
  }
  switch (static_cast<AudioSource::Kind>(found - 1)) {
    case AudioSource::Kind::application:
      return AudioSource::application(field(*inner, "bundlePath"), field(*inner, "name"));
    case AudioSource::Kind::inputDevice:
      return AudioSource::inputDevice(field(*inner, "uid"), field(*inner, "name"));
    case AudioSource::Kind::systemOutput:
      break;
  }
  return AudioSource::systemOutput(field(*inner, "name"));
}

}  // namespace zandurex

std::size_t std::hash<zandurex::AudioSource>::operator()(
    const zandurex::AudioSource& source) const noexcept {
  std::size_t seed = static_cast<std::size_t>(source.kind());
  const auto mix = [&seed](const std::string& text) {
    seed ^= std::hash<std::string>{}(text) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  };
  mix(source.identifier());
  mix(source.displayName());
  return seed;
}
