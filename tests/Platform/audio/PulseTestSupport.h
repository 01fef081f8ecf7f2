#pragma once
// Shared pieces of the tests against the PulseAudio server of tools/test-env:
// sinks and sources loaded for one test, tone files, and a sample collector.
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/audio/ChildCommand.h"
#include "Platform/audio/SoundFiles.h"
#include "audio/AudioCapture.h"

namespace zandurex::test {

// A module loaded into the server for the life of the value.
class LoadedModule {
 public:
  explicit LoadedModule(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"pactl", "load-module"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string output;
    if (runCommand(command, &output) == 0) index_ = output.substr(0, output.find('\n'));
  }
  ~LoadedModule() { unload(); }
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  bool loaded() const { return !index_.empty(); }
  void unload() {
    if (!index_.empty()) runCommand({"pactl", "unload-module", index_});
    index_.clear();
  }

 private:
  std::string index_;
};

// A tone file <folder>/<name>.wav: the tone after 100 ms of silence, as a
// sink that starts running may drop the first milliseconds it is given.
inline std::filesystem::path writeTone(const std::filesystem::path& folder, const std::string& name, double hertz,
                                       double seconds, int rate = 16000, int channels = 1) {
  Sound sound;
  sound.rate = rate;
  sound.channels = channels;
  sound.samples.assign(static_cast<std::size_t>(rate / 10 * channels), 0.0f);
  const auto frames = static_cast<std::size_t>(seconds * rate);
  for (std::size_t i = 0; i < frames; ++i) {
    const auto value =
        static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate));
    for (int c = 0; c < channels; ++c) sound.samples.push_back(value);
  }
  const auto file = folder / (name + ".wav");
  writeSound(file, sound);
  return file;
}

// Collects 16 kHz samples and the end of a capture from its delivery thread.
class SampleCollector {
 public:
  SamplesHandler samples() {
    return [this](std::vector<float> part) {
      std::lock_guard lock(mutex_);
      samples_.insert(samples_.end(), part.begin(), part.end());
      changed_.notify_all();
    };
  }
  CaptureEndHandler end() {
    return [this](const SystemFailure& failure) {
      std::lock_guard lock(mutex_);
      ended_ = failure;
      changed_.notify_all();
    };
  }
  std::vector<float> collected() {
    std::lock_guard lock(mutex_);
    return samples_;
  }
  bool waitForSamples(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return samples_.size() >= count; });
  }
  std::optional<SystemFailure> waitForEnd(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [&] { return ended_.has_value(); });
    return ended_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<float> samples_;
  std::optional<SystemFailure> ended_;
};

// Polls a condition every 20 ms until it holds or the time is up.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace zandurex::test
