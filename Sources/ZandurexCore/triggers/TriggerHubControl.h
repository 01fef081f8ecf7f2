#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "triggers/TriggerAdapter.h"

namespace zandurex {

// How the application drives the trigger hub.
class TriggerHubControl {
 public:
  virtual ~TriggerHubControl() = default;

  virtual std::optional<GestureConfig> configuration() const = 0;
  virtual bool isKeyDown(std::uint32_t keyCode) const = 0;
  // Main thread. Replaces the installation; throws when no adapter started,
  // after the previous configuration was put back.
  virtual void configure(const GestureConfig& config, const std::vector<std::shared_ptr<TriggerAdapter>>& adapters) = 0;
  virtual TriggerStep setActive(const std::set<GestureActionID>& actions, std::optional<double> sendWindowUntil) = 0;
  virtual void setSecureInput(bool on, const std::set<GestureActionID>& blocked,
                              const std::set<GestureActionID>& unavailable) = 0;
  virtual void reset(TriggerResetReason reason) = 0;
  // With a press: the press is taken back. Without: the key's release was
  // lost and is noted now.
  virtual void noteReleased(const TriggerKeyID& key, const std::optional<TriggerPress>& discarding) = 0;
};

}  // namespace zandurex
