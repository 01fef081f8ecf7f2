#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "concurrency/KolviMutex.h"
#include "localization/AppLanguage.h"
#include "localization/ResourceBundle.h"
#include "localization/StringTable.h"
#include "settings/ObserverSet.h"

namespace zandurex {

// The interface texts: looks a key up in the current language's table, then
// in the English table, and answers the key itself when neither has it.
//
// Threads: the language changes, and the shared instance is replaced, on the
// main thread only, as are the observers; lookups are safe from any thread.
class Localization {
 public:
  // Loads the language's table and the English fallback table.
  Localization(std::shared_ptr<const ResourceBundle> container, AppLanguage language);

  // The instance L() asks. Until start-up replaces it, one without tables
  // (every key reads as itself) for English.
  static std::shared_ptr<Localization> shared();
  // Start-up's replacement; notifies nobody, as no text has been shown yet.
  static void replaceShared(std::shared_ptr<Localization> localization);

  AppLanguage language() const;
  std::string string(std::string_view key) const;

  // Switches the language and reloads its table (the English one stays).
  // Another language tells this instance's will-change observers first, then
  // every did-change observer once the new table is in place; the current
  // language does nothing at all.
  void setLanguage(AppLanguage language);

  // Told, with the new language, before this instance changes its language.
  ObserverToken observeWillChange(std::function<void(const AppLanguage&)> observer);
  // Told, with the new language, after any instance changed its language:
  // windows and menus that show texts rebuild them.
  static ObserverToken observeDidChange(std::function<void(const AppLanguage&)> observer);

 private:
  struct Tables {
    AppLanguage language;
    StringTable::Texts table;
  };

  std::shared_ptr<const ResourceBundle> container_;
  const StringTable::Texts fallbackTable_;
  KolviMutex<Tables> current_;
  ObserverSet<AppLanguage> willChange_;
};

// The text of a key in the current interface language.
std::string L(std::string_view key);

}  // namespace zandurex
