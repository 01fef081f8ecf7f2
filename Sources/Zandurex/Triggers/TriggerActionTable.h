#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Triggers/TriggerAdapterSetup.h"
#include "concurrency/KolviMutex.h"
#include "concurrency/MainQueue.h"
#include "hotkeys/HotkeyCenter.h"
#include "triggers/TriggerHubControl.h"

namespace zandurex {

// The one registry of trigger actions and the one owner of the trigger hub.
// Owners register, per action, the bindings that fire it and their handlers;
// the table merges every registration into one gesture configuration, has
// the adapters built for it and installs both in the hub. Actions the hub
// emits reach the handlers on the main thread, unless the registration
// changed since, a shortcut is being recorded or secure input blocks them.
// Main thread; make it with make(): deliveries hold it weakly.
class TriggerActionTable : public std::enable_shared_from_this<TriggerActionTable> {
 public:
  struct Handlers {
    std::function<void(const TriggerPress&)> beginPending = [](const TriggerPress&) {};
    std::function<void(const std::optional<TriggerPress>&)> start = [](const std::optional<TriggerPress>&) {};
    std::function<void(const std::optional<TriggerPress>&)> stop = [](const std::optional<TriggerPress>&) {};
    std::function<void(const std::optional<TriggerPress>&)> toggle = [](const std::optional<TriggerPress>&) {};
    std::function<void()> fire = [] {};
    std::function<void(const std::optional<TriggerPress>&)> cancelPending = [](const std::optional<TriggerPress>&) {};
    std::function<bool()> isActive = [] { return false; };
    bool blockedBySecureInput = false;
  };

  struct Registration {
    GestureActionID id;
    std::vector<TriggerBinding> bindings;
    Handlers handlers;
  };

  using Delivery = std::function<void()>;
  using PrepareDelivery = std::function<Delivery(const TriggerAction&, const std::optional<TriggerPress>&)>;

  struct Parameters {
    HotkeyCenter& center;
    MainQueue& queue;                    // must outlive the table
    std::function<double()> clock;       // any thread; every trigger time is on it
    std::function<bool()> isSecureInput;  // any thread
    // Whether a trigger key is still physically down; any thread.
    std::function<bool(const TriggerKeyID&)> heldCheck;
    // Test seams; the application passes neither.
    std::function<std::vector<std::shared_ptr<TriggerAdapter>>(const GestureConfig&)> makeAdapters;
    std::function<std::shared_ptr<TriggerHubControl>(PrepareDelivery)> makeHub;
  };

  static std::shared_ptr<TriggerActionTable> make(Parameters parameters);
  TriggerActionTable(const TriggerActionTable&) = delete;
  TriggerActionTable& operator=(const TriggerActionTable&) = delete;

  // Adds or updates registrations and removes ids, then reconfigures once.
  void updateRegistrations(const std::vector<Registration>& registrations, const std::vector<GestureActionID>& removing);
  // Installs a whole family of actions from a ready configuration: its
  // bindings, action groups, tap gap and send key, and the submit callback.
  void replace(const std::vector<GestureActionID>& ids, const GestureConfig& configuration,
               std::function<void()> onSubmit, const std::function<Handlers(const GestureActionID&)>& handlers);
  void remove(const std::vector<GestureActionID>& ids, bool removesSend);
  void setSendWindow(std::optional<double> until);
  // Owners call it whenever one of their actions may have started or stopped.
  void updateActivity(bool force);
  void updateSecureInputPolicy();
  void observeShortcutRecording();

  TriggerHubControl& hub();
  HotkeyCenter& center() const { return parameters_.center; }

  // Read at the next reconfiguration; owners set it before they register.
  TriggerAdapterSetup adapterSetup;
  // Called on the main thread before each delivered start, toggle and fire,
  // except those of hover hold: hover translation learns a hotkey fired.
  std::function<void(const TriggerAction&)> onHotkeyFired;

 private:
  struct Slot {
    Handlers handlers;
  };
  struct Routing {
    std::map<GestureActionID, std::shared_ptr<Slot>> slotsByAction;
    std::uint64_t sendRevision = 0;
  };

  explicit TriggerActionTable(Parameters parameters);

  void put(const GestureActionID& id, const std::vector<TriggerBinding>& bindings, Handlers handlers);
  void reconfigure();
  std::set<GestureActionID> blockedActions() const;
  std::shared_ptr<Slot> slot(const GestureActionID& id) const;
  void raiseSendRevision();
  std::function<void()> tapDisabledHandler();
  PrepareDelivery makeDelivery();
  void perform(const TriggerAction& action, const std::optional<TriggerPress>& press,
               const std::shared_ptr<Slot>& slot, std::uint64_t sendRevision);

  Parameters parameters_;
  std::shared_ptr<KolviMutex<Routing>> routing_ = std::make_shared<KolviMutex<Routing>>();
  std::map<GestureActionID, std::vector<TriggerBinding>> bindings_;
  std::vector<GestureActionID> order_;
  std::map<GestureActionID, std::string> groups_;
  std::int64_t tapGapMs_ = 300;
  std::optional<TriggerSend> send_;
  std::function<void()> onSubmit_;
  std::optional<double> sendWindowUntil_;
  std::vector<GestureActionID> active_;
  bool recordingShortcut_ = false;
  std::shared_ptr<TriggerHubControl> hub_;
};

}  // namespace zandurex
