#include "audio/AudioSourceListRules.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

ZANDUREX_JSON_RECORD(AudioSourceListRules::Application, name, bundlePath, isPlaying)
ZANDUREX_JSON_RECORD(AudioSourceListRules::Microphone, name, uid)

namespace {

struct ApplicationList {
  std::vector<AudioSourceListRules::Application> applications;
};
ZANDUREX_JSON_RECORD(ApplicationList, applications)

struct MicrophoneRequest {
  std::vector<AudioSourceListRules::Microphone> devices;
  std::string ownPrefix;
};
ZANDUREX_JSON_RECORD(MicrophoneRequest, devices, ownPrefix)

struct MicrophoneList {
  std::vector<AudioSourceListRules::Microphone> devices;
};
ZANDUREX_JSON_RECORD(MicrophoneList, devices)

}  // namespace

std::vector<AudioSourceListRules::Application> AudioSourceListRules::orderedApplications(
    std::vector<Application> applications) {
  return CoreBridge::call<ApplicationList>(kolvi_audio_source_list_applications,
                                           ApplicationList{std::move(applications)})
      .applications;
}

std::vector<AudioSourceListRules::Microphone> AudioSourceListRules::orderedMicrophones(
    std::vector<Microphone> devices, const std::string& ownPrefix) {
  return CoreBridge::call<MicrophoneList>(kolvi_audio_source_list_microphones,
                                          MicrophoneRequest{std::move(devices), ownPrefix})
      .devices;
}

}  // namespace zandurex
