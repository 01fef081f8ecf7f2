#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zandurex {

// One of the 21 translation languages, in their canonical order; its raw
// value is the language code.
enum class TranslationTarget {
  en, ru, uk, de, es, fr, it, nl, pl, pt, bg,
  hr, sl, srCyrl, srLatn, ro, hi, ja, ko, zhHans, zhHant,
};

// Every target in canonical order.
const std::array<TranslationTarget, 21>& allTranslationTargets();

std::string_view code(TranslationTarget target);

// Exact, case-sensitive match of the code ("sr-Cyrl", not "sr-cyrl").
std::optional<TranslationTarget> translationTarget(std::string_view code);

}  // namespace zandurex
