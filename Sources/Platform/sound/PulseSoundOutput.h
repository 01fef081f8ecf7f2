#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "sound/SoundOutput.h"

namespace zandurex {

class PulseAudioSystem;
class PulseContext;

// Plays the bundled sound files (<folder>/<name>.wav) through the sound
// server connection of the audio layer. Each play is a playback stream of
// its own, so a sound can overlap itself. Loaded samples stay cached.
class PulseSoundOutput final : public SoundOutput {
 public:
  PulseSoundOutput(std::filesystem::path folder, std::shared_ptr<PulseAudioSystem> audio);
  // Stops the sounds still playing; none of them reports its finish.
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
  struct Playback;
  std::shared_ptr<const Sound> loaded(const std::string& name);
  // On the server's thread, lock held.
  void finish(Playback* playback, bool played);

  std::filesystem::path folder_;
  std::shared_ptr<PulseAudioSystem> audio_;
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const Sound>> sounds_;
  // The connection the streams below belong to, and the streams; both
  // guarded by its lock.
  std::shared_ptr<PulseContext> context_;
  std::set<Playback*> playbacks_;
  std::atomic<int> active_{0};
};

}  // namespace zandurex
