#pragma once

#include <string>
#include <vector>

namespace zandurex {

// The core's ordering of the audio source lists. Any thread; a refusal
// throws CoreBridge::Failure.
class AudioSourceListRules {
 public:
  AudioSourceListRules() = delete;

  struct Application {
    std::string name;
    std::string bundlePath;
    bool isPlaying = false;
  };

  struct Microphone {
    std::string name;
    std::string uid;
  };

  // Playing applications first, then by name without regard to case.
  static std::vector<Application> orderedApplications(std::vector<Application> applications);

  // Without the devices whose name starts with ownPrefix, then by name.
  static std::vector<Microphone> orderedMicrophones(std::vector<Microphone> devices,
                                                    const std::string& ownPrefix);
};

}  // namespace zandurex
