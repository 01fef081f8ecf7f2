#include "translation/TranslationLanguageInventory.h"

namespace zandurex {

void UncheckedTranslationLanguageInventory::languageSnapshot(const std::vector<TranslationTarget>& languages,
                                                             TranslatorMode mode,
                                                             std::function<void(TranslationLanguagesSnapshot)> done) {
  TranslationLanguagesSnapshot snapshot;
  snapshot.mode = mode;
  snapshot.languages = languages;
  done(std::move(snapshot));
}

}  // namespace zandurex
