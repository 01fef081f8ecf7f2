#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bridge/JSONValue.h"

namespace zandurex {

// What the one-time translation-language migration has done so far, kept in
// the migration slot until the slot holds the completed version instead.
struct TranslationLanguagesMigrationContext {
  // The interface language a fresh installation was seeded with.
  std::optional<std::string> freshInterfaceLanguage;
  // True once the seeded or migrated selection has been written.
  std::optional<bool> selectionIsDurable;

  // Members are optional (null counts as missing); nothing when the value is
  // no object or a member has another type.
  static std::optional<TranslationLanguagesMigrationContext> decoded(const JSONValue& value);
  // Absent members are left out.
  JSONValue encoded() const;
};

// The migration slot as read: the completed version (0 unless the slot holds
// an integer) and the context (none unless it holds a context object).
struct TranslationLanguagesMigrationSlot {
  static constexpr std::int64_t completedVersion = 1;

  std::int64_t version = 0;
  std::optional<TranslationLanguagesMigrationContext> context;

  static TranslationLanguagesMigrationSlot read(const std::optional<std::string>& stored);
};

}  // namespace zandurex
