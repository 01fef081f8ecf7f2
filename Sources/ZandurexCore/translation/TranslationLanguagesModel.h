#pragma once

#include <functional>
#include <memory>
#include <set>

#include "settings/ObserverSet.h"
#include "settings/ObserverToken.h"
#include "translation/TranslationLanguageInventory.h"

namespace zandurex {

class AppearanceStore;

// The user's translation languages with their readiness, shared by every
// view that offers them. Main thread; made with make_shared (a refresh
// outlives no model).
class TranslationLanguagesModel final : public std::enable_shared_from_this<TranslationLanguagesModel> {
 public:
  TranslationLanguagesModel(AppearanceStore& store, std::shared_ptr<TranslationLanguageInventory> inventory);

  const TranslationLanguagesSnapshot& snapshot() const { return snapshot_; }
  // Languages whose files are being prepared.
  const std::set<TranslationTarget>& preparingLanguages() const { return preparing_; }
  // Called at once, then after every change of the snapshot or of the
  // languages being prepared.
  ObserverToken observe(std::function<void()> changed);
  // Builds the snapshot for the stored languages and mode and publishes it
  // before the continuation runs.
  void refresh(std::function<void()> done);
  void setPreparingLanguages(std::set<TranslationTarget> languages);
  // Appends a language to the user's languages.
  void add(TranslationTarget language);
  // The user's languages and translator mode as stored now agree with the
  // snapshot: a choice made on it still means what the user saw.
  bool agreesWithTheStore() const;

  TranslationLanguageInventory& inventory() const { return *inventory_; }
  AppearanceStore& store() const { return store_; }

 private:
  void publish();

  AppearanceStore& store_;
  std::shared_ptr<TranslationLanguageInventory> inventory_;
  TranslationLanguagesSnapshot snapshot_;
  std::set<TranslationTarget> preparing_;
  ObserverSet<int> observers_;
};

}  // namespace zandurex
