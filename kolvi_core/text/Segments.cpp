#include "text/Segments.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>

#include "json/Json.h"

namespace kolvi::text {

namespace {

std::unique_ptr<icu::BreakIterator> create(Segment kind) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale& root = icu::Locale::getRoot();
  std::unique_ptr<icu::BreakIterator> iterator;
  switch (kind) {
    case Segment::Grapheme: iterator.reset(icu::BreakIterator::createCharacterInstance(root, status)); break;
    case Segment::Word: iterator.reset(icu::BreakIterator::createWordInstance(root, status)); break;
    case Segment::Sentence: iterator.reset(icu::BreakIterator::createSentenceInstance(root, status)); break;
  }
  if (U_FAILURE(status) || !iterator) throw RequestRefused{};
  return iterator;
}

// Building an iterator loads its rules; each thread keeps one per kind, which
// only ever serves one segmentation at a time.
icu::BreakIterator& iterator_for(Segment kind) {
  thread_local std::unique_ptr<icu::BreakIterator> iterators[3];
  auto& slot = iterators[static_cast<int>(kind)];
  if (!slot) slot = create(kind);
  return *slot;
}

struct TextCloser {
  void operator()(UText* text) const { utext_close(text); }
};

}  // namespace

std::vector<std::size_t> boundaries(std::string_view utf8, Segment kind) {
  if (utf8.empty()) return {0};
  if (utf8.size() > static_cast<std::size_t>(INT32_MAX)) throw RequestRefused{};  // ICU offsets are int32_t
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UText, TextCloser> text(
      utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status));
  if (U_FAILURE(status)) throw RequestRefused{};
  icu::BreakIterator& iterator = iterator_for(kind);
  iterator.setText(text.get(), status);
  if (U_FAILURE(status)) throw RequestRefused{};

  std::vector<std::size_t> offsets;
  for (int32_t at = iterator.first(); at != icu::BreakIterator::DONE; at = iterator.next()) {
    offsets.push_back(static_cast<std::size_t>(at));
  }
  // Leave no pointer into the caller's text behind.
  iterator.setText(icu::UnicodeString());
  if (offsets.empty() || offsets.back() != utf8.size()) throw RequestRefused{};
  return offsets;
}

std::size_t grapheme_count(std::string_view utf8) { return boundaries(utf8, Segment::Grapheme).size() - 1; }

}  // namespace kolvi::text
