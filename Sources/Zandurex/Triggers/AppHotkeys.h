#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Triggers/TriggerActionTable.h"
#include "concurrency/MainQueue.h"
#include "hotkeys/HotkeyBindingsStore.h"

namespace zandurex {

// Turns the user's application-hotkey bindings into registrations of the
// trigger action table, so the same taps, hot keys and gesture machine that
// drive dictation drive these actions too. It installs or removes an
// action's registration whenever its binding changes, and runs four actions
// only once the user has let go of the keys. Main thread.
class AppHotkeys {
 public:
  // What a feature hands in for one of its actions; its closures hold the
  // feature weakly and do nothing once it is gone.
  struct Registration {
    GestureActionID id;
    std::function<bool()> isActive = [] { return false; };
    std::function<bool()> isAvailable = [] { return true; };
    std::function<void(const TriggerBinding&)> perform = [](const TriggerBinding&) {};
    std::function<void()> stop = [] {};
  };

  struct Parameters {
    HotkeyBindingsStore& store;
    std::shared_ptr<TriggerActionTable> table;
    MainQueue& queue;                           // must outlive the object
    std::function<std::uint64_t()> modifierFlags;  // the modifier flag word now
    std::function<void(std::string)> log;          // a journal line
    std::function<std::chrono::nanoseconds()> clock;  // continuous, counts sleep
    bool undoUsesCombo = false;  // the layout-correction undo gesture is a key combination
  };

  explicit AppHotkeys(Parameters parameters);
  ~AppHotkeys();  // every id leaves the table
  AppHotkeys(const AppHotkeys&) = delete;
  AppHotkeys& operator=(const AppHotkeys&) = delete;

  // Stores the registrations and installs their bindings, unchanged ones too,
  // so handlers always point to the newest closures.
  void registerActions(const std::vector<Registration>& registrations);

 private:
  struct Action {
    Registration registration;
    std::optional<TriggerRow> binding;  // installed in the table now
    std::uint64_t revision = 0;
  };
  struct Wait;

  bool refresh(const std::vector<GestureActionID>& ids, bool replacing);
  TriggerActionTable::Registration tableRegistration(const GestureActionID& id, const TriggerRow& row,
                                                     const TriggerKeyID& key, GestureActionKind kind,
                                                     std::uint64_t revision);
  void fire(const GestureActionID& id, const TriggerBinding& binding, GestureActionKind kind, bool latched,
            std::uint64_t revision);
  void performAfterRelease(std::shared_ptr<Wait> wait);
  bool current(const GestureActionID& id, std::uint64_t revision) const;

  Parameters parameters_;
  std::map<GestureActionID, Action> actions_;
  std::uint64_t lastRevision_ = 0;
  ObserverToken storeObservation_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // held weakly by posted work
};

}  // namespace zandurex
