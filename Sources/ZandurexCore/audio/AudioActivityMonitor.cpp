#include "audio/AudioActivityMonitor.h"

#include <map>
#include <utility>
#include <vector>

#include "concurrency/KolviMutex.h"

namespace zandurex {

namespace {

enum class Phase { failed, starting, live };

struct Published {
  Phase phase = Phase::failed;
  std::vector<std::pair<std::string, AudioActivityMonitor::Flags>> live;
};

}  // namespace

struct AudioActivityMonitor::Impl : std::enable_shared_from_this<Impl> {
  struct Tracked {
    std::string bundlePath;
    Flags flags;
    std::unique_ptr<AudioSubscription> watch;
  };

  Impl(Backend backend, SerialQueue serial, MainQueue& timers,
       std::chrono::milliseconds healInterval, Log log)
      : backend(std::move(backend)),
        serial(std::move(serial)),
        timers(timers),
        healInterval(healInterval),
        log(std::move(log)) {}

  Backend backend;
  SerialQueue serial;
  MainQueue& timers;
  std::chrono::milliseconds healInterval;
  Log log;
  KolviMutex<Published> published;
  KolviMutex<std::optional<TimerId>> healTimer;

  // Queue only.
  bool started = false;
  std::map<std::uint32_t, Tracked> tracked;
  std::set<std::uint32_t> ignored;
  std::unique_ptr<AudioSubscription> listWatch;
  std::optional<bool> reportedLive;

  void onQueue(std::function<void(Impl&)> work) {
    serial([weak = weak_from_this(), work = std::move(work)] {
      if (auto self = weak.lock()) work(*self);
    });
  }

  void armHeal() {
    const TimerId timer = timers.after(healInterval, [weak = weak_from_this()] {
      auto self = weak.lock();
      if (!self) return;
      self->onQueue([](Impl& impl) { impl.reconcile(true, true); });
      self->armHeal();
    });
    healTimer.withLock([&](auto& slot) { slot = timer; });
  }

  void watch(std::uint32_t objectID, Tracked& entry) {
    entry.watch = backend.watchProcess(objectID, [weak = weak_from_this(), objectID] {
      if (auto self = weak.lock()) {
        self->onQueue([objectID](Impl& impl) { impl.processChanged(objectID); });
      }
    });
  }

  void processChanged(std::uint32_t objectID) {
    const auto found = tracked.find(objectID);
    if (found == tracked.end()) return;
    found->second.flags = backend.flags(objectID);
    publish(true);
  }

  void reconcile(bool reread, bool forget) {
    if (!listWatch) {
      listWatch = backend.watchProcessList([weak = weak_from_this()] {
        if (auto self = weak.lock()) {
          self->onQueue([](Impl& impl) { impl.reconcile(false, false); });
        }
      });
    }
    std::vector<std::uint32_t> objects;
    try {
      objects = backend.processObjects();
    } catch (...) {
      return publish(false);
    }
    const std::set<std::uint32_t> present(objects.begin(), objects.end());
    std::erase_if(tracked, [&](const auto& entry) { return !present.contains(entry.first); });
    if (forget) {
      ignored.clear();
    } else {
      std::erase_if(ignored, [&](std::uint32_t id) { return !present.contains(id); });
    }
    for (const std::uint32_t objectID : objects) {
      if (const auto found = tracked.find(objectID); found != tracked.end()) {
        if (!found->second.watch) watch(objectID, found->second);
        if (reread) found->second.flags = backend.flags(objectID);
        continue;
      }
      if (ignored.contains(objectID)) continue;
      auto bundle = backend.owningApp(objectID);
      if (!bundle) {
        ignored.insert(objectID);
        continue;
      }
      Tracked& entry = tracked[objectID];
      entry.bundlePath = std::move(*bundle);
      watch(objectID, entry);
      entry.flags = backend.flags(objectID);
    }
    publish(true);
  }

  void publish(bool listed) {
    bool live = listed && listWatch != nullptr;
    std::vector<std::pair<std::string, Flags>> pairs;
    for (const auto& [objectID, entry] : tracked) {
      live = live && entry.watch != nullptr;
      pairs.emplace_back(entry.bundlePath, entry.flags);
    }
    published.withLock([&](Published& state) {
      state.phase = live ? Phase::live : Phase::failed;
      state.live = live ? std::move(pairs) : decltype(pairs){};
    });
    if (reportedLive != live) {
      reportedLive = live;
      log(live ? "встреча: звук приложений слушаем по событиям звукового сервера"
               : "встреча: подписаться на звук приложений не вышло — опрашиваем, как раньше");
    }
  }
};

AudioActivityMonitor::AudioActivityMonitor(Backend backend, SerialQueue serial, MainQueue& timers,
                                           std::chrono::milliseconds healInterval, Log log)
    : impl_(std::make_shared<Impl>(std::move(backend), std::move(serial), timers, healInterval,
                                   std::move(log))) {}

AudioActivityMonitor::~AudioActivityMonitor() {
  if (const auto timer = impl_->healTimer.withLock([](const auto& slot) { return slot; })) {
    impl_->timers.cancel(*timer);
  }
}

void AudioActivityMonitor::start() {
  impl_->published.withLock([](Published& state) {
    if (state.phase == Phase::failed) state.phase = Phase::starting;
  });
  impl_->onQueue([](Impl& impl) {
    if (impl.started) return;
    impl.started = true;
    impl.reconcile(true, false);
    impl.armHeal();
  });
}

std::optional<AudioSourceLister::AudioActivity> AudioActivityMonitor::snapshot(
    const std::set<std::string>& visible) const {
  const Published state = impl_->published.withLock([](const Published& s) { return s; });
  switch (state.phase) {
    case Phase::failed:
      return std::nullopt;
    case Phase::starting:
      return AudioSourceLister::AudioActivity{};
    case Phase::live:
      break;
  }
  std::vector<AudioSourceLister::ProcessEntry> entries;
  for (const auto& [bundlePath, flags] : state.live) {
    if (visible.contains(bundlePath)) {
      entries.push_back({0, bundlePath, {}, flags.isPlaying, flags.isCapturing});
    }
  }
  return AudioSourceLister::audioActivity(entries);
}

}  // namespace zandurex

namespace zandurex {

namespace {

std::optional<AudioSystem::Stream> streamWithID(AudioSystem& system, std::uint32_t objectID) {
  try {
    for (auto& stream : system.streams()) {
      if (stream.objectID == objectID) return std::move(stream);
    }
  } catch (...) {
    // Unreadable counts as gone.
  }
  return std::nullopt;
}

}  // namespace

AudioActivityMonitor::Backend AudioActivityMonitor::Backend::live(AudioSystem& system) {
  Backend backend;
  backend.processObjects = [&system] {
    std::vector<std::uint32_t> objects;
    for (const auto& stream : system.streams()) objects.push_back(stream.objectID);
    return objects;
  };
  backend.owningApp = [&system](std::uint32_t objectID) -> std::optional<std::string> {
    const auto stream = streamWithID(system, objectID);
    if (!stream || stream->bundlePath.empty()) return std::nullopt;
    return stream->bundlePath;
  };
  backend.flags = [&system](std::uint32_t objectID) {
    const auto stream = streamWithID(system, objectID);
    return stream ? Flags{stream->isPlaying, stream->isCapturing} : Flags{};
  };
  backend.watchProcessList = [&system](std::function<void()> onChange) {
    return system.watchStreams(
        [onChange = std::move(onChange)](AudioSystem::StreamEvent event, std::uint32_t) {
          if (event == AudioSystem::StreamEvent::listChanged) onChange();
        });
  };
  backend.watchProcess = [&system](std::uint32_t objectID, std::function<void()> onChange) {
    return system.watchStreams([objectID, onChange = std::move(onChange)](
                                   AudioSystem::StreamEvent event, std::uint32_t changed) {
      if (event == AudioSystem::StreamEvent::streamChanged && changed == objectID) onChange();
    });
  };
  return backend;
}

}  // namespace zandurex
