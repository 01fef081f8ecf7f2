#pragma once

#include "settings/AppearanceStorage.h"

namespace zandurex {

// Loads nothing and keeps nothing: a store over it starts from the defaults
// and keeps its changes in memory only.
class DefaultPreferencesStorage final : public AppearanceStorage {
 public:
  std::optional<std::string> load(AppearanceSetting) override { return std::nullopt; }
  void save(AppearanceSetting, std::string_view) override {}
};

}  // namespace zandurex
