#include "Dictation/DictationControllerHarness.h"
#include "settings/AppearanceStore.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"
#include "translation/TranslationLanguageInventory.h"

namespace zandurex::test {
namespace {

TEST_F(DictationControllerTest, OnlyAChangedTargetOutdatesTheLanguageChoicesUnderWay) {
  AppearanceStore store(std::make_shared<UserDefaultsStorage>(std::make_shared<InMemoryUserDefaults>()), false);
  store.addTranslationLanguage(TranslationTarget::de);
  controller->bindTranslationLanguages(std::make_shared<TranslationLanguagesModel>(
      store, std::make_shared<UncheckedTranslationLanguageInventory>()));
  queue.drain();
  const auto before = controller->languageSelectionIntent().revision();

  TranslationStyleSettings style = store.translationStyleSettings();
  style.preset = StylePreset::friendly;
  store.setTranslationStyleSettings(style);
  EXPECT_EQ(controller->languageSelectionIntent().revision(), before) << "same target, other preset";

  style.target = TranslationTarget::de;
  store.setTranslationStyleSettings(style);
  EXPECT_EQ(controller->languageSelectionIntent().revision(), before + 1);
  store.setTranslationStyleSettings(style);
  EXPECT_EQ(controller->languageSelectionIntent().revision(), before + 1);
}

}  // namespace
}  // namespace zandurex::test
