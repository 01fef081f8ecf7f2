#pragma once
// Every notification of a settings store, written down in the order it came.
#include <string>
#include <vector>

#include "settings/AppearanceStore.h"

namespace zandurex::test {

class StoreEvents {
 public:
  explicit StoreEvents(AppearanceStore& store)
      : languagesToken_(store.observeTranslationLanguages([this](const TranslationLanguagesSelection& selection) {
          log.push_back("languages " + std::string(code(selection.subtitleTarget)) + " " +
                        targets(selection.style));
        })),
        styleToken_(store.observeTranslationStyle(
            [this](const TranslationStyleSettings& style) { log.push_back("style " + targets(style)); })),
        presetToken_(store.observeTermPreset([this](const std::optional<std::string>& preset) {
          log.push_back("termPreset " + preset.value_or("none"));
        })) {
    store.onChange = [this](const SubtitleAppearance& appearance) {
      log.push_back("appearance " + std::string(code(appearance.translationTarget)));
    };
    store.onHoverSettingsChange = [this](const HoverSettings& hover) {
      log.push_back("hover " + std::string(code(hover.direction.from)) + ">" + std::string(code(hover.direction.to)));
    };
  }

  static std::string targets(const TranslationStyleSettings& style) {
    std::string text;
    for (const auto target : style.targets) text += (text.empty() ? "" : ",") + std::string(code(target));
    return text;
  }

  // "en,ru target ru, subtitles en, hover en>ru"
  static std::string describe(const TranslationLanguagesSelection& selection) {
    return targets(selection.style) + " target " + std::string(code(selection.style.target)) + ", subtitles " +
           std::string(code(selection.subtitleTarget)) + ", hover " + std::string(code(selection.hoverDirection.from)) +
           ">" + std::string(code(selection.hoverDirection.to));
  }

  std::vector<std::string> log;

 private:
  ObserverToken languagesToken_;
  ObserverToken styleToken_;
  ObserverToken presetToken_;
};

}  // namespace zandurex::test
