#pragma once

#include <memory>

#include "settings/AppearanceStorage.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// The live storage: every setting under its key in the user defaults, read
// and written on every call (the user defaults cache, this does not). Loading
// the dictation settings also carries the trigger flags of earlier versions
// into them and writes the result back. Any thread, as the defaults are.
class UserDefaultsStorage final : public AppearanceStorage {
 public:
  explicit UserDefaultsStorage(std::shared_ptr<UserDefaults> defaults);

  std::optional<std::string> load(AppearanceSetting setting) override;
  // A document that is not JSON cannot be kept in the defaults: it is
  // dropped and logged.
  void save(AppearanceSetting setting, std::string_view document) override;
  void keepUnreadable(AppearanceSetting setting, std::string_view document) override;

 private:
  std::optional<std::string> loadDictationSettings();
  bool legacyFlag(std::string_view key) const;

  std::shared_ptr<UserDefaults> defaults_;
};

}  // namespace zandurex
