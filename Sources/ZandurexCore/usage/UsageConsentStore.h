#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "settings/UserDefaults.h"

namespace zandurex {

// The user's tri-state consent to anonymous usage statistics: true, false, or
// undecided (nothing stored). Read afresh at every call; whoever changes it
// stores the Boolean under `key` and then announces `didChange`.
class UsageConsentStore {
 public:
  static constexpr std::string_view key = "license.usageReportingEnabled";
  static constexpr std::string_view didChange = "zandurex.usageConsentDidChange";

  explicit UsageConsentStore(std::shared_ptr<const UserDefaults> defaults) : defaults_(std::move(defaults)) {}

  // A stored value that is not a Boolean counts as undecided.
  std::optional<bool> enabled() const {
    const auto stored = defaults_->value(key);
    return stored ? stored->boolean() : std::nullopt;
  }

 private:
  std::shared_ptr<const UserDefaults> defaults_;
};

}  // namespace zandurex
