#include "AutoKeyboard/BackspacePresses.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace zandurex {
namespace {

// Boundaries (in UTF-16 offsets) between the application's deletion units.
std::optional<std::int64_t> clusterPresses(const icu::UnicodeString& text, std::int32_t start) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::BreakIterator> clusters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status)) return std::nullopt;
  clusters->setText(text);
  if (!clusters->isBoundary(start)) return std::nullopt;
  std::int64_t presses = 0;
  for (std::int32_t at = clusters->following(start); at != icu::BreakIterator::DONE; at = clusters->next()) ++presses;
  return presses;
}

}  // namespace

std::optional<std::int64_t> backspacePresses(const std::u16string& textBeforeCaret, std::int64_t units,
                                             DeletionUnit unit) {
  const auto length = static_cast<std::int64_t>(textBeforeCaret.size());
  if (units <= 0) return 0;
  if (units > length) return std::nullopt;
  const icu::UnicodeString text(textBeforeCaret.data(), static_cast<std::int32_t>(length));
  const auto start = static_cast<std::int32_t>(length - units);
  if (unit == DeletionUnit::graphemeCluster) return clusterPresses(text, start);
  if (start > 0 && U16_IS_TRAIL(text.charAt(start)) && U16_IS_LEAD(text.charAt(start - 1))) return std::nullopt;
  return text.countChar32(start, static_cast<std::int32_t>(units));
}

DeletionUnit deletionUnitOfToolkit(const std::string& toolkit) {
  std::string lower = toolkit;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "qt" ? DeletionUnit::codePoint : DeletionUnit::graphemeCluster;
}

}  // namespace zandurex
