#pragma once

#include <optional>
#include <string>
#include <variant>

#include "settings/values/TranslationLanguagesSelection.h"

namespace zandurex {

// A change asked of the translation-language rules.
struct TranslationLanguagesAction {
  struct Fresh {
    std::string interfaceLanguage;
  };
  struct Add {
    TranslationTarget language;
  };
  struct Remove {
    TranslationTarget language;
  };
  struct Migrate {};
  struct Reconcile {};

  std::variant<Fresh, Add, Remove, Migrate, Reconcile> change;
};

// Keeps the style, the subtitle target and the hover direction consistent:
// every change yields targets in canonical order, never empty, and a subtitle
// target and hover ends taken from them. Stateless; any thread.
class TranslationLanguagesRules {
 public:
  TranslationLanguagesRules() = delete;

  // A fresh start seeds English plus the interface language; with
  // `interfaceDefaults` the subtitles and hover translation also move to
  // the interface language. Add appends; remove drops the language unless it
  // is the only one; migrate and reconcile gather every language in use.
  static TranslationLanguagesSelection apply(const TranslationLanguagesAction& action,
                                             const TranslationLanguagesSelection& selection,
                                             bool interfaceDefaults);

  // The same selection with every part fitted to the style's targets.
  static TranslationLanguagesSelection aligned(const TranslationLanguagesSelection& selection);

  // The selection that stored documents of earlier versions describe: the
  // whole style, the appearance's "translationTarget" and the hover
  // settings' "direction"; a document that is missing or not JSON, or lacks
  // its member, contributes nothing.
  static TranslationLanguagesSelection migrated(const std::optional<std::string>& savedStyle,
                                                const std::optional<std::string>& savedAppearance,
                                                const std::optional<std::string>& savedHover);
};

}  // namespace zandurex
