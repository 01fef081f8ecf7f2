#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "bridge/JSONValue.h"

namespace zandurex {

// The user's tri-state consent to anonymous usage statistics: true, false, or
// undecided (nothing stored). Read afresh at every call; whoever changes it
// stores the Boolean under `key` and then announces `didChange`.
class UsageConsentStore {
 public:
  // Reads one stored user default; nothing when none is stored.
  using Lookup = std::function<std::optional<JSONValue>(std::string_view key)>;

  static constexpr std::string_view key = "license.usageReportingEnabled";
  static constexpr std::string_view didChange = "zandurex.usageConsentDidChange";

  explicit UsageConsentStore(Lookup lookup) : lookup_(std::move(lookup)) {}

  // A stored value that is not a Boolean counts as undecided.
  std::optional<bool> enabled() const {
    const auto stored = lookup_(key);
    return stored ? stored->boolean() : std::nullopt;
  }

 private:
  Lookup lookup_;
};

}  // namespace zandurex
