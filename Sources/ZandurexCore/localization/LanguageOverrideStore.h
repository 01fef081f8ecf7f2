#pragma once

#include <optional>
#include <string_view>

#include "localization/AppLanguage.h"
#include "localization/PreferredLanguages.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// The interface language the user chose, kept in the user defaults as a list
// of language tags under "AppleLanguages"; no value means: follow the system.
class LanguageOverrideStore {
 public:
  LanguageOverrideStore() = delete;

  static constexpr std::string_view key = "AppleLanguages";

  // The language of the first stored tag ("de-AT" and "DE_at" read as de);
  // none when nothing is stored, the first tag names no interface language,
  // or the stored list is exactly the system's own preferred list.
  static std::optional<AppLanguage> read(const UserDefaults& defaults, const PreferredLanguages& system);

  // Stores the one code, or removes the value for none.
  static void write(std::optional<AppLanguage> language, UserDefaults& defaults);
};

}  // namespace zandurex
