#include "settings/values/StyleFlavorPrompts.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>

namespace zandurex {

namespace {

// The first `count` grapheme clusters of UTF-8 text. Text ICU cannot segment
// (it is not UTF-8) is kept whole rather than cut inside a character.
std::string firstClusters(const std::string& text, std::size_t count) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<UText, decltype(&utext_close)> utf8(
      utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), utext_close);
  const std::unique_ptr<icu::BreakIterator> clusters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) return text;
  clusters->setText(utf8.get(), status);
  if (U_FAILURE(status)) return text;
  std::int32_t end = clusters->first();
  for (std::size_t seen = 0; seen < count; ++seen) {
    const std::int32_t next = clusters->next();
    if (next == icu::BreakIterator::DONE) return text;
    end = next;
  }
  return text.substr(0, static_cast<std::size_t>(end));
}

std::optional<std::string> text(const JSONValue& value, std::string_view key) {
  const auto member = value.member(key);
  return member ? member->string() : std::nullopt;
}

}  // namespace

StyleFlavorPrompts StyleFlavorPrompts::defaults() {
  return {"Dry and direct — an instruction for an agent, not a message to a person.",
          "Casual and warm, like writing to a close colleague.", "Formal and businesslike, no filler words."};
}

std::optional<StyleFlavorPrompts> StyleFlavorPrompts::decoded(const JSONValue& value) {
  auto prompt = text(value, "prompt");
  auto friendly = text(value, "friendly");
  auto professional = text(value, "professional");
  if (!prompt || !friendly || !professional) return std::nullopt;
  return StyleFlavorPrompts{std::move(*prompt), std::move(*friendly), std::move(*professional)};
}

JSONValue StyleFlavorPrompts::encoded() const {
  return JSONValue::Object{{"prompt", prompt}, {"friendly", friendly}, {"professional", professional}};
}

StyleFlavorPrompts StyleFlavorPrompts::shortened() const {
  return {firstClusters(prompt, maximumLength), firstClusters(friendly, maximumLength),
          firstClusters(professional, maximumLength)};
}

}  // namespace zandurex
