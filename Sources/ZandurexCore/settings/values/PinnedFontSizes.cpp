#include "settings/values/PinnedFontSizes.h"

#include <algorithm>
#include <cmath>

namespace zandurex {

namespace {

constexpr double kMinimumSize = 9;
constexpr double kMaximumSize = 36;

double limited(double size, double fallback) {
  return std::isfinite(size) ? std::clamp(size, kMinimumSize, kMaximumSize) : fallback;
}

double sizeMember(const JSONValue& value, std::string_view key, double fallback) {
  const auto member = value.member(key);
  const auto size = member ? member->number() : std::nullopt;
  return size ? *size : fallback;
}

}  // namespace

PinnedFontSizes PinnedFontSizes::defaults() { return {}; }

std::optional<PinnedFontSizes> PinnedFontSizes::decoded(const JSONValue& value) {
  if (value.kind() != JSONValue::Kind::object) return std::nullopt;
  const PinnedFontSizes fallback;
  return PinnedFontSizes{sizeMember(value, "original", fallback.original), sizeMember(value, "text", fallback.text),
                         sizeMember(value, "dictionary", fallback.dictionary),
                         sizeMember(value, "wordTranslation", fallback.wordTranslation)}
      .clamped();
}

JSONValue PinnedFontSizes::encoded() const {
  return JSONValue::Object{
      {"original", original}, {"text", text}, {"dictionary", dictionary}, {"wordTranslation", wordTranslation}};
}

PinnedFontSizes PinnedFontSizes::clamped() const {
  const PinnedFontSizes fallback;
  return {limited(original, fallback.original), limited(text, fallback.text),
          limited(dictionary, fallback.dictionary), limited(wordTranslation, fallback.wordTranslation)};
}

double PinnedFontSizes::clamp(double size) { return limited(size, PinnedFontSizes{}.original); }

}  // namespace zandurex
