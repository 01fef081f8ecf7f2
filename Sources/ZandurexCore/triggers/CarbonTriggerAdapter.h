#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hotkeys/HotkeyCenter.h"
#include "triggers/TriggerAdapter.h"

namespace zandurex {

// Serves the trigger keys the system hot-key service can take (combinations
// with modifiers and without fn, and bare function keys): one hot key per
// distinct combination through the hotkey center, whose presses and releases
// become key inputs of the hub. The service consumes the keys, so nothing is
// swallowed or replayed. Refused combinations are journaled and recorded
// against every action that depends on them. Main thread only.
class CarbonTriggerAdapter final : public TriggerAdapter {
 public:
  CarbonTriggerAdapter(const std::vector<TriggerBinding>& bindings, const std::optional<TriggerKeyID>& sendKey,
                       HotkeyCenter& center, std::function<double()> clock,
                       std::function<void(const TriggerKeyID&)> onPress);

  std::string name() const override { return "Carbon"; }
  std::vector<TriggerRegistrationRow> registrationRows() const override { return rows_; }
  // Throws SystemFailure::busy when started already, and the center's
  // notAvailable or notPermitted failure (after undoing this run).
  void start(Sink sink) override;
  void stop() override;
  void discardPending() override {}
  void deliver(Replay) override {}

 private:
  struct Registration {
    TriggerKeyID key;
    KeyCombo combo;
    std::optional<GestureActionID> action;
    std::optional<GestureActionKind> kind;
  };

  void rollBack(std::vector<std::shared_ptr<HotkeyRegistration>>& tokens);

  std::vector<TriggerRegistrationRow> rows_;
  std::vector<Registration> registrations_;
  std::set<std::string> sharedActionKeys_;
  std::vector<std::pair<KeyCombo, std::set<std::string>>> appActionKeysByCombo_;
  HotkeyCenter& center_;
  std::function<double()> clock_;
  std::function<void(const TriggerKeyID&)> onPress_;
  std::vector<std::shared_ptr<HotkeyRegistration>> tokens_;
  bool started_ = false;
};

}  // namespace zandurex
