#pragma once

#include <atomic>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/SoundOutput.h"

namespace zandurex {

// Plays the bundled sound files (<folder>/<name>.wav) through PulseAudio.
// Each play is a playback stream of its own on a thread of its own, so a
// sound can overlap itself. Loaded samples stay cached.
class PulseSoundOutput final : public SoundOutput {
 public:
  explicit PulseSoundOutput(std::filesystem::path folder);
  // Stops the sounds still playing and waits for their threads.
  ~PulseSoundOutput() override;
  PulseSoundOutput(const PulseSoundOutput&) = delete;
  PulseSoundOutput& operator=(const PulseSoundOutput&) = delete;

  std::optional<double> load(const std::string& name) override;
  bool play(const std::string& name, float volume, std::function<void()> finished) override;
  // Streams open right now.
  int activePlaybacks() const { return active_.load(); }

 private:
  struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
  };
  std::shared_ptr<const Sound> loaded(const std::string& name);
  void reapFinished();

  std::filesystem::path folder_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const Sound>> sounds_;
  struct Playback {
    std::jthread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::list<Playback> playbacks_;
  std::atomic<int> active_{0};
};

}  // namespace zandurex
