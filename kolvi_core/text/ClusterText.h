#pragma once
// A text split into grapheme clusters with a lower-cased copy aligned at the
// cluster boundaries, for whole-word, case-insensitive phrase search: the
// replacement dictionary and the term plan both match heard forms this way.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kolvi::text {

// A phrase to look for: its lower-cased form and its length in clusters.
struct ClusterPattern {
  std::string lowered;
  std::size_t clusters = 0;
};

class ClusterText {
 public:
  explicit ClusterText(std::string_view text);

  std::size_t size() const { return clusters_.size(); }
  std::string_view cluster(std::size_t i) const { return clusters_[i]; }
  // Whether cluster `i` begins with a letter or a digit.
  bool starts_alphanumeric(std::size_t i) const;

  // The pattern of most clusters that matches at `i` and ends at a word
  // boundary (the end of the text, or a cluster that does not begin with a
  // letter or digit); the earliest of equally long ones. Whether a word may
  // start at `i` is the caller's decision.
  std::optional<std::size_t> longest_match(std::size_t i, std::span<const ClusterPattern> patterns) const;

 private:
  std::vector<std::string_view> clusters_;
  std::string lowered_;
  std::vector<std::size_t> loweredStarts_;  // one per cluster, plus the end
};

}  // namespace kolvi::text
