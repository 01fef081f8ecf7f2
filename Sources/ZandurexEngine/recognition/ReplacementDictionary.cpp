#include "recognition/ReplacementDictionary.h"

#include <kolvi_core.h>

#include <algorithm>

#include "bridge/CoreBridge.h"
#include "recognition/GraphemeText.h"

namespace zandurex {

ZANDUREX_JSON_RECORD(ReplacementEntry, heard, write)

namespace {

// The core counts offsets in UTF-16 units; results count characters.
struct CoreBounds {
  std::int64_t textStart = 0;
  std::int64_t textLength = 0;
};
ZANDUREX_JSON_RECORD(CoreBounds, textStart, textLength)

struct CoreRebuilt {
  std::int64_t index = 0;
  std::string text;
  std::int64_t textStart = 0;
  std::int64_t textLength = 0;
};
ZANDUREX_JSON_RECORD(CoreRebuilt, index, text, textStart, textLength)

struct RebuildRequest {
  std::vector<ReplacementEntry> entries;
  std::string text;
  std::vector<CoreBounds> segments;
};
ZANDUREX_JSON_RECORD(RebuildRequest, entries, text, segments)

struct RebuildAnswer {
  std::string corrected;
  std::vector<CoreRebuilt> segments;
};
ZANDUREX_JSON_RECORD(RebuildAnswer, corrected, segments)

}  // namespace

ReplacementDictionary::ReplacementDictionary(std::vector<ReplacementEntry> entries) : entries_(std::move(entries)) {}

std::optional<RebuiltText> ReplacementDictionary::rebuildingBounds(
    const std::string& text, const std::vector<std::pair<std::int64_t, std::int64_t>>& segments) const {
  const GraphemeText original(text);
  RebuildRequest request{entries_, text, {}};
  for (const auto& [start, length] : segments) {
    const auto first = static_cast<std::size_t>(std::max<std::int64_t>(start, 0));
    const auto last = first + static_cast<std::size_t>(std::max<std::int64_t>(length, 0));
    const auto utf16Start = original.utf16Offset(first);
    request.segments.push_back({static_cast<std::int64_t>(utf16Start),
                                static_cast<std::int64_t>(original.utf16Offset(last) - utf16Start)});
  }
  const auto answer =
      CoreBridge::tolerated<RebuildAnswer>(kolvi_replacements_rebuild_segments, request, "kolvi_replacements_rebuild_segments");
  if (!answer) return std::nullopt;

  const GraphemeText corrected(answer->corrected);
  RebuiltText rebuilt{answer->corrected, {}};
  for (const CoreRebuilt& bound : answer->segments) {
    const auto first = corrected.characterAtUtf16(static_cast<std::size_t>(std::max<std::int64_t>(bound.textStart, 0)));
    rebuilt.segments.push_back({bound.index, bound.text, static_cast<std::int64_t>(first),
                                static_cast<std::int64_t>(characterCount(bound.text))});
  }
  return rebuilt;
}

}  // namespace zandurex
