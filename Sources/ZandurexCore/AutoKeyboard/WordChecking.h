#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zandurex {

// The spell checker the layout corrector asks about the words the core names.
class WordChecking {
 public:
  virtual ~WordChecking() = default;

  // True when the checker accepts the word in the language, false when it
  // does not, none when it cannot check that language.
  virtual std::optional<bool> isKnown(const std::string& word, const std::string& language) = 0;
  // The checker's single correction, or none.
  virtual std::optional<std::string> correction(const std::string& word, const std::string& language) = 0;
  virtual std::vector<std::string> guesses(const std::string& word, const std::string& language) = 0;
  // Prepares the checker for the languages before the first real check.
  virtual void prewarm(const std::vector<std::string>& languages) = 0;
};

// Which spell-check languages exist on this system, for the settings.
class SpellcheckLanguageSourceProviding {
 public:
  virtual ~SpellcheckLanguageSourceProviding() = default;
  virtual std::vector<std::string> availableSpellcheckLanguages() const = 0;
};

}  // namespace zandurex
