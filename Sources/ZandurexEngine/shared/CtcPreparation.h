#pragma once
// Loads the CTC vocabulary model once for everyone who asks, in the
// background when allowed, guarded by the service health of the vocabulary
// service: a paused service loads nothing, a failed load is recorded against
// "ctc-110m" and reported once as a journal text, a cancelled one is neither.
// The assets type is the loaded model set the vocabulary boost works with.
//
// Threading: every member may be called from any thread. assetsOrNilOnFailure
// blocks while the shared load runs; the background load runs on the
// preparation's own thread, which the destructor cancels and joins.
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "concurrency/CancellationError.h"
#include "diagnostics/ExceptionText.h"
#include "service/ServiceFailureHint.h"
#include "service/ServiceHealth.h"
#include "shared/SharedPreparation.h"

namespace zandurex {

template <class Assets>
class CtcPreparation {
 public:
  // Ends with CancellationError when the token asks it to stop.
  using Load = std::function<Assets(std::stop_token)>;
  using FailureReport = std::function<void(const std::string& journalText)>;

  static constexpr const char* subject = "ctc-110m";
  static constexpr const char* failurePrefix = "словарь терминов: установка CTC не удалась — ";

  // The health record outlives the preparation.
  CtcPreparation(ServiceHealth& health, FailureReport onInstallFailure, bool schedulesInBackground, Load load)
      : health_(health),
        onInstallFailure_(std::move(onInstallFailure)),
        schedulesInBackground_(schedulesInBackground),
        preparation_([load = std::move(load)](const ProgressCallback&, std::stop_token stop) { return load(stop); }) {}

  ~CtcPreparation() { cancel(); }

  CtcPreparation(const CtcPreparation&) = delete;
  CtcPreparation& operator=(const CtcPreparation&) = delete;

  // True when this call started a background load: background loads are
  // allowed and none is running.
  bool scheduleInBackground() {
    std::lock_guard lock(mutex_);
    if (!schedulesInBackground_ || backgroundRunning_) return false;
    if (background_.joinable()) background_.join();  // ended already
    backgroundRunning_ = true;
    background_ = std::jthread([this](std::stop_token stop) {
      const std::stop_callback cancelling(stop, [this] { preparation_.cancel(); });
      if (!stop.stop_requested()) assetsOrNilOnFailure();
      std::lock_guard ended(mutex_);
      backgroundRunning_ = false;
    });
    return true;
  }

  // The loaded assets, or none when the service is paused or the load
  // failed or was cancelled. Never throws.
  std::optional<Assets> assetsOrNilOnFailure() {
    if (!health_.begin(SystemService::ctcVocabulary).isGo()) return std::nullopt;
    try {
      Assets assets = preparation_.prepare();
      health_.record(ServiceOutcome::ok, SystemService::ctcVocabulary, subject);
      return assets;
    } catch (const CancellationError&) {
      return std::nullopt;
    } catch (...) {
      const std::exception_ptr error = std::current_exception();
      health_.record(ServiceOutcome::crashed, SystemService::ctcVocabulary, subject, serviceFailureHint(error));
      if (onInstallFailure_) onInstallFailure_(failurePrefix + exceptionText(error));
      return std::nullopt;
    }
  }

  // The loaded assets without starting or waiting for a load.
  std::optional<Assets> current() const { return preparation_.current(); }

  // Stops the background load and the shared load in flight; loaded assets stay.
  void cancel() {
    std::jthread background;
    {
      std::lock_guard lock(mutex_);
      background = std::move(background_);
    }
    background.request_stop();
    preparation_.cancel();
    if (background.joinable()) background.join();
  }

 private:
  ServiceHealth& health_;
  const FailureReport onInstallFailure_;
  const bool schedulesInBackground_;
  SharedPreparation<Assets> preparation_;
  std::mutex mutex_;
  bool backgroundRunning_ = false;
  std::jthread background_;  // last: joined before the rest goes
};

}  // namespace zandurex
