#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "audio/AudioSourceLister.h"
#include "audio/AudioSystem.h"
#include "concurrency/MainQueue.h"

namespace zandurex {

// Keeps a live picture of which applications play or record audio, from the
// sound server's change events instead of polling, for meeting detection.
// When it cannot subscribe to everything it needs, its snapshot is absent
// and the caller polls instead.
//
// Threads: all tracking runs on one serial queue given at construction;
// events only schedule work on it; snapshot may be called from any thread and
// never waits for the queue. Handlers and the heal timer hold the monitor
// weakly.
class AudioActivityMonitor {
 public:
  struct Flags {
    bool isPlaying = false;
    bool isCapturing = false;
    bool operator==(const Flags&) const = default;
  };

  // The monitor's view of the server; each member may fail as noted.
  struct Backend {
    // Throws when the list cannot be read.
    std::function<std::vector<std::uint32_t>()> processObjects;
    std::function<std::optional<std::string>(std::uint32_t)> owningApp;
    std::function<Flags(std::uint32_t)> flags;
    // Nothing when subscribing failed. Handlers run on any thread.
    std::function<std::unique_ptr<AudioSubscription>(std::function<void()>)> watchProcessList;
    std::function<std::unique_ptr<AudioSubscription>(std::uint32_t, std::function<void()>)>
        watchProcess;

    // The streams of the given system, which must outlive the backend.
    static Backend live(AudioSystem& system);
  };

  using SerialQueue = std::function<void(std::function<void()>)>;
  using Log = std::function<void(std::string_view)>;

  // serial runs tracking work one task at a time in order; timers gives the
  // heal timer (a full re-read every healInterval).
  AudioActivityMonitor(Backend backend, SerialQueue serial, MainQueue& timers,
                       std::chrono::milliseconds healInterval, Log log);
  ~AudioActivityMonitor();

  AudioActivityMonitor(const AudioActivityMonitor&) = delete;
  AudioActivityMonitor& operator=(const AudioActivityMonitor&) = delete;

  // Begins watching; later calls do nothing more.
  void start();

  // The activity of the named applications, or nothing without a trustworthy
  // picture (before start, or while a subscription is missing).
  std::optional<AudioSourceLister::AudioActivity> snapshot(
      const std::set<std::string>& visible) const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace zandurex
