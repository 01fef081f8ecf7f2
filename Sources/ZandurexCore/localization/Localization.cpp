#include "localization/Localization.h"

namespace zandurex {

namespace {

class EmptyBundle final : public ResourceBundle {
 public:
  std::optional<std::string> contents(std::string_view) const override { return std::nullopt; }
};

KolviMutex<std::shared_ptr<Localization>>& sharedInstance() {
  static KolviMutex<std::shared_ptr<Localization>> instance(
      std::make_shared<Localization>(std::make_shared<EmptyBundle>(), AppLanguage::fallback()));
  return instance;
}

ObserverSet<AppLanguage>& didChange() {
  static ObserverSet<AppLanguage> observers;
  return observers;
}

}  // namespace

Localization::Localization(std::shared_ptr<const ResourceBundle> container, AppLanguage language)
    : container_(std::move(container)),
      fallbackTable_(StringTable::load(*container_, AppLanguage::fallback())),
      current_(Tables{language, StringTable::load(*container_, language)}) {}

std::shared_ptr<Localization> Localization::shared() {
  return sharedInstance().withLock([](const auto& instance) { return instance; });
}

void Localization::replaceShared(std::shared_ptr<Localization> localization) {
  sharedInstance().withLock([&](auto& instance) { instance = std::move(localization); });
}

AppLanguage Localization::language() const {
  return current_.withLock([](const Tables& tables) { return tables.language; });
}

std::string Localization::string(std::string_view key) const {
  const auto found = current_.withLock([&](const Tables& tables) -> std::optional<std::string> {
    const auto text = tables.table.find(key);
    if (text == tables.table.end()) return std::nullopt;
    return text->second;
  });
  if (found) return *found;
  const auto fallback = fallbackTable_.find(key);
  return fallback == fallbackTable_.end() ? std::string(key) : fallback->second;
}

void Localization::setLanguage(AppLanguage language) {
  if (language == this->language()) return;
  willChange_.notify(language);
  auto table = StringTable::load(*container_, language);
  current_.withLock([&](Tables& tables) { tables = Tables{language, std::move(table)}; });
  didChange().notify(language);
}

ObserverToken Localization::observeWillChange(std::function<void(const AppLanguage&)> observer) {
  return willChange_.observe(std::move(observer));
}

ObserverToken Localization::observeDidChange(std::function<void(const AppLanguage&)> observer) {
  return didChange().observe(std::move(observer));
}

std::string L(std::string_view key) { return Localization::shared()->string(key); }

}  // namespace zandurex
