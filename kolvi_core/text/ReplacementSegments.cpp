#include "text/ReplacementSegments.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "json/Fields.h"
#include "text/ReplacementDictionary.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

struct Bounds {
  std::uint64_t start = 0;
  std::uint64_t length = 0;
};

std::uint64_t non_negative_integer(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  if (value == nullptr || !value->is_number_integer()) throw RequestRefused{};
  if (value->is_number_unsigned()) return value->get<std::uint64_t>();
  const auto signedValue = value->get<std::int64_t>();
  if (signedValue < 0) throw RequestRefused{};
  return static_cast<std::uint64_t>(signedValue);
}

std::vector<Bounds> read_segments(const Json& request) {
  const Json* listed = json::member(request, "segments");
  if (listed == nullptr || !listed->is_array()) throw RequestRefused{};
  std::vector<Bounds> segments;
  segments.reserve(listed->size());
  for (const auto& element : *listed) {
    if (!element.is_object()) throw RequestRefused{};
    segments.push_back({non_negative_integer(element, "textStart"), non_negative_integer(element, "textLength")});
  }
  return segments;
}

// An input offset maps through the first point at or after it, so offsets
// inside a replaced span map to the end of its replacement. Answers the index
// of that point.
std::size_t mapped_point(const TrackedCorrection& correction, std::uint64_t offset) {
  const auto& points = correction.originalPoints;
  const auto found = std::lower_bound(points.begin(), points.end(), offset);
  return found == points.end() ? points.size() - 1 : static_cast<std::size_t>(found - points.begin());
}

}  // namespace

Json replacements_rebuild_segments(const Json& request) {
  json::require_object(request);
  const auto entries = read_entries(request);
  const auto text = json::require_string(request, "text");
  const auto segments = read_segments(request);
  const auto correction = apply_tracking(text, entries);
  const std::string_view corrected = correction.corrected;

  Json rebuilt = Json::array();
  for (std::size_t index = 0; index < segments.size(); ++index) {
    const auto& segment = segments[index];
    const auto end = segment.start > std::numeric_limits<std::uint64_t>::max() - segment.length
                         ? std::numeric_limits<std::uint64_t>::max()
                         : segment.start + segment.length;
    const auto first = mapped_point(correction, segment.start);
    const auto last = mapped_point(correction, end);
    if (correction.correctedPoints[first] >= correction.correctedPoints[last]) continue;

    const auto span = corrected.substr(correction.correctedBytes[first],
                                       correction.correctedBytes[last] - correction.correctedBytes[first]);
    const auto trimmed = trim(span);
    if (trimmed.empty()) continue;
    // The start moves past the white space that trimming removed, so that
    // text and bounds always agree.
    const auto leading = span.substr(0, static_cast<std::size_t>(trimmed.data() - span.data()));
    rebuilt.push_back(Json{{"index", index},
                           {"text", trimmed},
                           {"textStart", correction.correctedPoints[first] + utf16_length(leading)},
                           {"textLength", utf16_length(trimmed)}});
  }
  return Json{{"corrected", correction.corrected}, {"segments", std::move(rebuilt)}};
}

}  // namespace kolvi::text
