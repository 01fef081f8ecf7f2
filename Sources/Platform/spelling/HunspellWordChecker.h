#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/WordChecking.h"

namespace zandurex {

// The layout corrector's spell checker over the Hunspell dictionaries of one
// folder (Debian's /usr/share/hunspell). A language code is offered when a
// dictionary is named exactly after it or after it followed by "_" or "-"
// (en is offered by en_US). Reading a dictionary takes long, so it is read on
// a worker of its own, started by prewarm() or the first question; until it
// is in, the language answers as one that cannot be checked. Any thread.
class HunspellWordChecker final : public WordChecking, public SpellcheckLanguageSourceProviding {
 public:
  static std::filesystem::path systemFolder();

  explicit HunspellWordChecker(std::filesystem::path folder = systemFolder());
  ~HunspellWordChecker() override;

  std::optional<bool> isKnown(const std::string& word, const std::string& language) override;
  std::optional<std::string> correction(const std::string& word, const std::string& language) override;
  std::vector<std::string> guesses(const std::string& word, const std::string& language) override;
  void prewarm(const std::vector<std::string>& languages) override;

  // The dictionary names of the folder (such as "en_US"), read afresh, sorted.
  std::vector<std::string> availableSpellcheckLanguages() const override;

  // Blocks until the dictionary of the language is read (or cannot be);
  // false when no dictionary offers it. For start-up work off the main thread.
  bool waitUntilLoaded(const std::string& language);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace zandurex
