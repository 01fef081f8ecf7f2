#include "text/ClusterText.h"

#include "text/UnicodeText.h"

namespace kolvi::text {

// Lower-casing maps code point by code point, so the clusters lower-cased one
// by one and joined equal the lower-cased join of the clusters.
ClusterText::ClusterText(std::string_view text) : clusters_(graphemes(text)) {
  lowered_.reserve(text.size());
  loweredStarts_.reserve(clusters_.size() + 1);
  for (const auto cluster : clusters_) {
    loweredStarts_.push_back(lowered_.size());
    for (std::size_t i = 0; i < cluster.size();) append_lowercase(lowered_, next_code_point(cluster, i));
  }
  loweredStarts_.push_back(lowered_.size());
}

bool ClusterText::starts_alphanumeric(std::size_t i) const {
  return is_alphanumeric(first_code_point(clusters_[i]));
}

std::optional<std::size_t> ClusterText::longest_match(std::size_t i,
                                                      std::span<const ClusterPattern> patterns) const {
  std::optional<std::size_t> best;
  for (std::size_t p = 0; p < patterns.size(); ++p) {
    const auto& pattern = patterns[p];
    const std::size_t k = pattern.clusters;
    if (k == 0 || k > size() - i || (best && k <= patterns[*best].clusters)) continue;
    const std::string_view span(lowered_.data() + loweredStarts_[i], loweredStarts_[i + k] - loweredStarts_[i]);
    if (span != pattern.lowered) continue;
    if (i + k < size() && starts_alphanumeric(i + k)) continue;
    best = p;
  }
  return best;
}

}  // namespace kolvi::text
