#include "settings/TranslationLanguagesMigrationContext.h"

#include <cstdint>

namespace zandurex {

std::optional<TranslationLanguagesMigrationContext> TranslationLanguagesMigrationContext::decoded(
    const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) return std::nullopt;
  TranslationLanguagesMigrationContext context;
  if (const auto language = value.member("freshInterfaceLanguage");
      language && language->kind() != JSONValue::Kind::null) {
    context.freshInterfaceLanguage = language->string();
    if (!context.freshInterfaceLanguage) return std::nullopt;
  }
  if (const auto durable = value.member("selectionIsDurable"); durable && durable->kind() != JSONValue::Kind::null) {
    context.selectionIsDurable = durable->boolean();
    if (!context.selectionIsDurable) return std::nullopt;
  }
  return context;
}

JSONValue TranslationLanguagesMigrationContext::encoded() const {
  JSONValue::Object members;
  if (freshInterfaceLanguage) members.emplace("freshInterfaceLanguage", *freshInterfaceLanguage);
  if (selectionIsDurable) members.emplace("selectionIsDurable", *selectionIsDurable);
  return members;
}

TranslationLanguagesMigrationSlot TranslationLanguagesMigrationSlot::read(const std::optional<std::string>& stored) {
  if (!stored) return {};
  try {
    const auto value = JSONValue::decode(*stored);
    // An integer too large for 64 bits is still a completed version.
    const auto version = value.isInteger() ? value.integer().value_or(INT64_MAX) : 0;
    return {version, TranslationLanguagesMigrationContext::decoded(value)};
  } catch (const JSONValue::DecodeError&) {
    return {};
  }
}

}  // namespace zandurex
