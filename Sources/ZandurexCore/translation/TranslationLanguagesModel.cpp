#include "translation/TranslationLanguagesModel.h"

#include "settings/AppearanceStore.h"

namespace zandurex {

TranslationLanguagesModel::TranslationLanguagesModel(AppearanceStore& store,
                                                     std::shared_ptr<TranslationLanguageInventory> inventory)
    : store_(store), inventory_(std::move(inventory)) {
  snapshot_.mode = store.translatorMode();
  snapshot_.languages = store.translationStyleSettings().targets;
}

ObserverToken TranslationLanguagesModel::observe(std::function<void()> changed) {
  changed();
  return observers_.observe([changed = std::move(changed)](const int&) { changed(); });
}

void TranslationLanguagesModel::refresh(std::function<void()> done) {
  inventory_->languageSnapshot(store_.translationStyleSettings().targets, store_.translatorMode(),
                               [model = weak_from_this(), done = std::move(done)](TranslationLanguagesSnapshot next) {
                                 const auto live = model.lock();
                                 if (!live) return;
                                 if (next != live->snapshot_) {
                                   live->snapshot_ = std::move(next);
                                   live->publish();
                                 }
                                 done();
                               });
}

void TranslationLanguagesModel::setPreparingLanguages(std::set<TranslationTarget> languages) {
  if (languages == preparing_) return;
  preparing_ = std::move(languages);
  publish();
}

void TranslationLanguagesModel::add(TranslationTarget language) { store_.addTranslationLanguage(language); }

bool TranslationLanguagesModel::agreesWithTheStore() const {
  return snapshot_.languages == store_.translationStyleSettings().targets && snapshot_.mode == store_.translatorMode();
}

void TranslationLanguagesModel::publish() { observers_.notify(0); }

}  // namespace zandurex
