#include "settings/values/TranslationLanguagesRules.h"

#include <algorithm>
#include <vector>

namespace zandurex {

namespace {

// The selection as untyped documents, so that stored values of any age go
// through the same rule as typed ones.
struct RawSelection {
  JSONValue style;
  JSONValue subtitleTarget;
  JSONValue hoverDirection;
};

std::optional<TranslationTarget> targetIn(const std::optional<JSONValue>& value) {
  const auto text = value ? value->string() : std::nullopt;
  return text ? translationTarget(*text) : std::nullopt;
}

bool contains(const std::vector<TranslationTarget>& languages, std::optional<TranslationTarget> language) {
  return language && std::find(languages.begin(), languages.end(), *language) != languages.end();
}

TranslationTarget fitted(std::optional<TranslationTarget> language, const std::vector<TranslationTarget>& languages) {
  return contains(languages, language) ? *language : languages.front();
}

// The style as stored, except that the raw list and target are read again so
// that a target outside the list survives until the list is final.
TranslationStyleSettings rawStyle(const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) return TranslationStyleSettings::defaults();
  auto style = TranslationStyleSettings::decoded(value).value_or(TranslationStyleSettings::defaults());
  if (const auto elements = value.member("targets").value_or(JSONValue()).array()) {
    std::vector<TranslationTarget> languages;
    for (const auto& element : *elements) {
      if (const auto language = targetIn(element)) languages.push_back(*language);
    }
    style.targets = canonicalLanguages(languages);
  }
  if (const auto target = targetIn(value.member("target"))) style.target = *target;
  return style;
}

std::vector<TranslationTarget> defaultTargets(const std::string& interfaceLanguage) {
  std::vector<TranslationTarget> targets{TranslationTarget::en};
  if (const auto language = translationTarget(interfaceLanguage); language && *language != TranslationTarget::en) {
    targets.push_back(*language);
  }
  return targets;
}

struct Change {
  std::vector<TranslationTarget>& languages;
  const TranslationStyleSettings& style;
  const RawSelection& raw;

  void operator()(const TranslationLanguagesAction::Fresh& fresh) const {
    languages = defaultTargets(fresh.interfaceLanguage);
  }
  void operator()(const TranslationLanguagesAction::Add& add) const { languages.push_back(add.language); }
  void operator()(const TranslationLanguagesAction::Remove& remove) const {
    if (languages.size() > 1) std::erase(languages, remove.language);
  }
  void operator()(const TranslationLanguagesAction::Migrate&) const { gatherLanguagesInUse(); }
  void operator()(const TranslationLanguagesAction::Reconcile&) const { gatherLanguagesInUse(); }

  void gatherLanguagesInUse() const {
    languages.push_back(style.target);
    for (const auto& language : {targetIn(raw.subtitleTarget), targetIn(raw.hoverDirection.member("from")),
                                 targetIn(raw.hoverDirection.member("to"))}) {
      if (language) languages.push_back(*language);
    }
  }
};

TranslationLanguagesSelection applied(const std::optional<TranslationLanguagesAction>& action, RawSelection raw,
                                      bool interfaceDefaults) {
  const auto style = rawStyle(raw.style);
  auto languages = style.targets;
  if (action) std::visit(Change{languages, style, raw}, action->change);
  const auto final = canonicalLanguages(languages);

  const auto* fresh = action ? std::get_if<TranslationLanguagesAction::Fresh>(&action->change) : nullptr;
  if (fresh && interfaceDefaults) {
    raw.subtitleTarget = fresh->interfaceLanguage;
    raw.hoverDirection = JSONValue::Object{{"from", "en"}, {"to", fresh->interfaceLanguage}};
  }
  TranslationLanguagesSelection selection;
  selection.style = TranslationStyleSettings{style.preset, final, fitted(style.target, final)};
  selection.subtitleTarget = fitted(targetIn(raw.subtitleTarget), final);
  selection.hoverDirection = Direction{fitted(targetIn(raw.hoverDirection.member("from")), final),
                                       fitted(targetIn(raw.hoverDirection.member("to")), final)};
  return selection;
}

RawSelection raw(const TranslationLanguagesSelection& selection) {
  return {selection.style.encoded(), std::string(code(selection.subtitleTarget)), selection.hoverDirection.encoded()};
}

JSONValue parsedOrNull(const std::optional<std::string>& document) {
  if (!document) return {};
  try {
    return JSONValue::decode(*document);
  } catch (const JSONValue::DecodeError&) {
    return {};
  }
}

}  // namespace

TranslationLanguagesSelection TranslationLanguagesRules::apply(const TranslationLanguagesAction& action,
                                                               const TranslationLanguagesSelection& selection,
                                                               bool interfaceDefaults) {
  const bool isFresh = std::holds_alternative<TranslationLanguagesAction::Fresh>(action.change);
  return applied(action, raw(selection), isFresh && interfaceDefaults);
}

TranslationLanguagesSelection TranslationLanguagesRules::aligned(const TranslationLanguagesSelection& selection) {
  return applied(std::nullopt, raw(selection), false);
}

TranslationLanguagesSelection TranslationLanguagesRules::migrated(const std::optional<std::string>& savedStyle,
                                                                  const std::optional<std::string>& savedAppearance,
                                                                  const std::optional<std::string>& savedHover) {
  RawSelection selection{parsedOrNull(savedStyle),
                         parsedOrNull(savedAppearance).member("translationTarget").value_or(JSONValue()),
                         parsedOrNull(savedHover).member("direction").value_or(JSONValue())};
  return applied(TranslationLanguagesAction{TranslationLanguagesAction::Migrate{}}, std::move(selection), false);
}

}  // namespace zandurex
