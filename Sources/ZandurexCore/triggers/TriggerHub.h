#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "concurrency/KolviMutex.h"
#include "hotkeys/HotkeyRefusalLog.h"
#include "triggers/GestureMachine.h"
#include "triggers/TriggerHubControl.h"

namespace zandurex {

// The one object between the trigger adapters and the application: it owns
// the installed configuration, the adapters that started for it and the
// gesture machine. Every input passes synchronously, under one lock, through
// the machine; the machine's deadlines and the release poll of held keys run
// on one main-thread timer; the actions of each step become delivery closures
// run in batches, in order, by one thread at a time, outside the lock.
//
// Make it with make() on the main thread: sinks and timers hold it weakly.
// configure runs on the main thread, sinks on any thread. When the last
// reference goes elsewhere, the adapters are stopped on the main queue.
class TriggerHub final : public TriggerHubControl, public std::enable_shared_from_this<TriggerHub> {
 public:
  using Delivery = std::function<void()>;

  struct Parameters {
    // Turns one action and its press into a closure that reaches the main
    // thread by itself; called under the hub's lock from any thread.
    std::function<Delivery(const TriggerAction&, const std::optional<TriggerPress>&)> prepareDelivery;
    std::function<double()> clock;  // seconds; input times are on it too
    std::unique_ptr<TriggerTimerFactory> timers;
    std::function<bool(const TriggerKeyID&)> heldCheck;  // is the key still physically down
    std::function<bool()> acceptsInput;
    HotkeyRefusalLog* refusalLog = nullptr;
    std::function<bool()> isSecureInput;
  };

  // Installing the new configuration failed, and so did putting the old one back.
  struct RollbackFailure : std::runtime_error {
    RollbackFailure(std::exception_ptr configurationError, std::exception_ptr rollbackError);
    std::exception_ptr configurationError;
    std::exception_ptr rollbackError;
  };

  // Pass, nothing else: the answer to every input that is not handled.
  static const TriggerStep& ignored();

  static std::shared_ptr<TriggerHub> make(Parameters parameters);
  ~TriggerHub() override;
  TriggerHub(const TriggerHub&) = delete;
  TriggerHub& operator=(const TriggerHub&) = delete;

  std::optional<GestureConfig> configuration() const override;
  bool isKeyDown(std::uint32_t keyCode) const override;
  void configure(const GestureConfig& config, const std::vector<std::shared_ptr<TriggerAdapter>>& adapters) override;
  TriggerStep setActive(const std::set<GestureActionID>& actions, std::optional<double> sendWindowUntil) override;
  void setSecureInput(bool on, const std::set<GestureActionID>& blocked,
                      const std::set<GestureActionID>& unavailable) override;
  void reset(TriggerResetReason reason) override;
  void noteReleased(const TriggerKeyID& key, const std::optional<TriggerPress>& discarding) override;
  void refreshSecureInput();

 private:
  using AdapterList = std::vector<std::shared_ptr<TriggerAdapter>>;

  struct Context {
    std::set<GestureActionID> actions;
    std::optional<double> sendWindowUntil;
    friend bool operator==(const Context&, const Context&) = default;
  };

  struct Installation {
    std::uint64_t id = 0;
    GestureConfig config;
    AdapterList adapters;
    GestureMachine machine;
    Context context;
  };

  struct ScheduledTimer {
    std::uint64_t id = 0;
    double deadline = 0;
    std::unique_ptr<TriggerTimer> handle;
  };

  struct RefusedRegistration {
    TriggerRegistrationRow row;
    SystemFailure reason;
  };
  using Refusals = std::vector<RefusedRegistration>;

  struct State {
    std::optional<Installation> installation;
    Context context;
    std::optional<ScheduledTimer> timer;
    std::optional<double> heldReleasePollAt;
    std::shared_ptr<TriggerAdapter> replayOwner;
    bool secureInput = false;
    std::set<GestureActionID> blockedBySecureInput;
    std::set<GestureActionID> unavailableActions;
    std::set<std::uint32_t> pressedKeyCodes;
    std::deque<std::vector<Delivery>> actionBatches;
    bool isDraining = false;
  };

  explicit TriggerHub(Parameters parameters);

  // Under the lock unless said otherwise.
  TriggerStep receive(const TriggerInput& input, const std::shared_ptr<TriggerAdapter>& from, std::uint64_t installation);
  TriggerAdapter::Sink makeSink(std::uint64_t installation, const std::shared_ptr<TriggerAdapter>& adapter);
  std::shared_ptr<TriggerAdapter> takeReplayOwner(State& state, const std::optional<Replay>& replay);
  void deliverReplay(State& state, const std::optional<Replay>& replay);
  bool enqueue(State& state, const TriggerStep& step);
  void armTimer(State& state, std::optional<double> deadline);
  bool synchronizeSecureInput(State& state);
  bool finishStep(State& state, const TriggerStep& step);
  bool canCheckHeld(const TriggerKeyID& key) const;
  void tick(std::uint64_t timer);
  void drainActions();  // outside the lock

  // Main thread, outside the lock.
  void install(const GestureConfig& config, const AdapterList& adapters, const Installation* replacing,
               Refusals& refusals);
  static GestureConfig withoutRefused(const GestureConfig& config, const Refusals& refusals);
  void record(const Refusals& refusals) const;

  Parameters parameters_;
  KolviMutex<State> state_;
  std::atomic<std::uint64_t> lastId_{0};  // of installations and timers
  const std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace zandurex
