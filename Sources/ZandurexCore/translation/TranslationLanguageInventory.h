#pragma once

#include <functional>
#include <vector>

#include "translation/TranslationLanguagesSnapshot.h"

namespace zandurex {

// Knows which translation files are installed and what each language and
// direction still needs. Main thread.
class TranslationLanguageInventory {
 public:
  virtual ~TranslationLanguageInventory() = default;
  // The snapshot for exactly these languages, not published; handed to the
  // continuation on the main thread, at once or later.
  virtual void languageSnapshot(const std::vector<TranslationTarget>& languages, TranslatorMode mode,
                                std::function<void(TranslationLanguagesSnapshot)> done) = 0;
  // Starts fetching what a language or a direction needs.
  virtual void download(TranslationTarget language) = 0;
  virtual void prepare(const Direction& direction) = 0;
};

// Until the translation files can be inspected and fetched: nothing is known
// about any language (no rows, no candidates) and nothing can be fetched.
class UncheckedTranslationLanguageInventory final : public TranslationLanguageInventory {
 public:
  void languageSnapshot(const std::vector<TranslationTarget>& languages, TranslatorMode mode,
                        std::function<void(TranslationLanguagesSnapshot)> done) override;
  void download(TranslationTarget) override {}
  void prepare(const Direction&) override {}
};

}  // namespace zandurex
