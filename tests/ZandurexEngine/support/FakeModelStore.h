#pragma once
// A model store over folders the test names: installed snapshots answer at
// once; an install may wait at a gate the test opens, fail, or end on the
// caller's stop token, and is counted.
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "concurrency/CancellationError.h"
#include "models/ModelStore.h"

namespace zandurex::test {

class FakeModelStore : public ModelStore {
 public:
  // Where an install of the model id puts it (a ready fixture folder).
  void offer(const std::string& id, std::filesystem::path folder) {
    std::lock_guard lock(mutex_);
    offered_[id] = std::move(folder);
  }
  void markInstalled(const std::string& id) {
    std::lock_guard lock(mutex_);
    installed_[id] = offered_.at(id);
  }
  void failNextInstalls(bool fail) {
    std::lock_guard lock(mutex_);
    fails_ = fail;
  }
  // Installs wait at the gate until it opens.
  void closeGate() {
    std::lock_guard lock(mutex_);
    gateOpen_ = false;
  }
  void openGate() {
    {
      std::lock_guard lock(mutex_);
      gateOpen_ = true;
    }
    changed_.notify_all();
  }
  // Waits until this many installs have reached the gate.
  void awaitWaiting(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_ >= count; });
  }
  int installs() const {
    std::lock_guard lock(mutex_);
    return installs_;
  }
  std::optional<Lock> lastLock() const {
    std::lock_guard lock(mutex_);
    return lastLock_;
  }

  std::optional<std::filesystem::path> installedFolder(const PinnedModelManifest& model) const override {
    std::lock_guard lock(mutex_);
    const auto found = installed_.find(model.id);
    if (found == installed_.end()) return std::nullopt;
    return found->second;
  }

  std::filesystem::path install(const PinnedModelManifest& model, const ProgressCallback& progress, std::stop_token stop,
                                Lock lockKind) const override {
    std::unique_lock lock(mutex_);
    ++installs_;
    lastLock_ = lockKind;
    ++waiting_;
    changed_.notify_all();
    const bool passed = changed_.wait(lock, stop, [&] { return gateOpen_; });
    --waiting_;
    if (!passed) throw CancellationError();
    if (fails_) throw std::runtime_error("download failed");
    lock.unlock();
    if (progress) {
      progress(std::nullopt);
      progress(0.5);
      progress(1.0);
    }
    lock.lock();
    installed_[model.id] = offered_.at(model.id);
    return installed_[model.id];
  }

  // Forgets the install; the offered folder is a shared fixture and stays.
  void uninstall(const PinnedModelManifest& model) const override {
    std::lock_guard lock(mutex_);
    installed_.erase(model.id);
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable_any changed_;
  std::map<std::string, std::filesystem::path> offered_;
  mutable std::map<std::string, std::filesystem::path> installed_;
  bool fails_ = false;
  bool gateOpen_ = true;
  mutable int waiting_ = 0;
  mutable int installs_ = 0;
  mutable std::optional<Lock> lastLock_;
};

}  // namespace zandurex::test
