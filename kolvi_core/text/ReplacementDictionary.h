#pragma once
// The user's replacement dictionary over recognised text: whole words,
// case-insensitive, longest entry first, with a capital first letter where
// the replaced text started a sentence with one. Offsets count UTF-16 units.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"
#include "text/ClusterText.h"

namespace kolvi::text {

struct ReplacementEntry {
  ClusterPattern heard;  // lower-cased heard form, length in clusters
  std::string write;
  std::uint64_t writeLength = 0;  // UTF-16 units
};

// The corrected text and its offset map: point j says that offset
// originalPoints[j] of the input corresponds to correctedPoints[j] of the
// corrected text. One point per step of the scan; within a replaced span
// only its two ends are points.
struct TrackedCorrection {
  std::string corrected;
  std::vector<std::uint64_t> originalPoints;
  std::vector<std::uint64_t> correctedPoints;
  std::vector<std::size_t> correctedBytes;  // byte offset of each corrected point
};

// "entries" of the request, empty heard forms left out; refuses a malformed list.
std::vector<ReplacementEntry> read_entries(const Json& request);

TrackedCorrection apply_tracking(std::string_view text, const std::vector<ReplacementEntry>& entries);

Json replacements_apply(const Json& request);
Json replacements_apply_with_offsets(const Json& request);

}  // namespace kolvi::text
