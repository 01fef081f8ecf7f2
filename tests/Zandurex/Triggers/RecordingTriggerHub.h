#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Triggers/TriggerActionTable.h"

namespace zandurex::test {

// Keeps what the table hands the hub; the test plays the gesture machine by
// preparing deliveries itself.
struct RecordingHub final : TriggerHubControl {
  std::optional<GestureConfig> configuration() const override { return installed; }
  bool isKeyDown(std::uint32_t keyCode) const override { return keysDown.contains(keyCode); }
  void configure(const GestureConfig& config, const std::vector<std::shared_ptr<TriggerAdapter>>&) override {
    ++configurations;
    installed = config;
  }
  TriggerStep setActive(const std::set<GestureActionID>& actions, std::optional<double> until) override {
    active = actions;
    sendWindowUntil = until;
    return {};
  }
  void setSecureInput(bool, const std::set<GestureActionID>& blocking, const std::set<GestureActionID>&) override {
    blocked = blocking;
  }
  void reset(TriggerResetReason reason) override { resets.push_back(reason); }
  void noteReleased(const TriggerKeyID&, const std::optional<TriggerPress>&) override {}

  TriggerActionTable::PrepareDelivery prepare;
  std::optional<GestureConfig> installed;
  int configurations = 0;
  std::set<GestureActionID> active;
  std::optional<double> sendWindowUntil;
  std::set<GestureActionID> blocked;
  std::vector<TriggerResetReason> resets;
  std::set<std::uint32_t> keysDown;
};

// A table over the recording hub, with no adapters and the clock at 1 s.
inline std::shared_ptr<TriggerActionTable> tableOver(const std::shared_ptr<RecordingHub>& hub, HotkeyCenter& center,
                                                     MainQueue& queue, std::function<bool()> isSecureInput) {
  return TriggerActionTable::make({
      center, queue, [] { return 1.0; }, std::move(isSecureInput), [](const TriggerKeyID&) { return true; },
      [](const GestureConfig&) { return std::vector<std::shared_ptr<TriggerAdapter>>{}; },
      [hub](TriggerActionTable::PrepareDelivery prepare) {
        hub->prepare = std::move(prepare);
        return hub;
      },
  });
}

}  // namespace zandurex::test
