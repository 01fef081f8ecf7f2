#include "sliding_window/HeadAlignment.h"

#include <algorithm>
#include <vector>

namespace kolvi::sliding_window::head {

namespace {

using Keys = std::span<const std::string>;

Keys keys(const WordList& list, std::size_t from = 0) {
  return Keys(list.keys).subspan(std::min(from, list.size()));
}

// True when `a` begins with every word of `b`.
bool begins_with(Keys a, Keys b) { return common_length(a, b) == b.size(); }

bool three_matches(Keys a, Keys b) { return common_length(a, b) >= 3; }

// The keys of the decode after a repair, to compare candidates' results.
std::vector<std::string> repaired_keys(const WordList& decode, const WordList& confirmed, Repair r) {
  std::vector<std::string> result(confirmed.keys.begin(), confirmed.keys.begin() + static_cast<std::ptrdiff_t>(r.prepend));
  const auto rest = keys(decode, r.drop);
  result.insert(result.end(), rest.begin(), rest.end());
  return result;
}

}  // namespace

Repair repair(const WordList& decode, const WordList& confirmed, const WordList& frozen,
              std::span<const WordList> decodes) {
  const auto c = confirmed.size();
  if (begins_with(keys(decode), keys(confirmed))) return {};

  std::vector<const WordList*> supporting;
  for (const auto& other : decodes) {
    if (begins_with(keys(other), keys(confirmed))) supporting.push_back(&other);
  }
  const auto supported = [&](auto&& matches) {
    return std::any_of(supporting.begin(), supporting.end(), [&](const WordList* q) { return matches(*q); });
  };

  std::vector<Repair> candidates;
  for (std::size_t a = 1; a <= std::min<std::size_t>(2, c); ++a) {
    if (!begins_with(keys(decode), keys(confirmed, a))) continue;
    if (supported([&](const WordList& q) { return q.size() >= a + 3 && three_matches(keys(decode), keys(q, a)); })) {
      candidates.push_back({a, 0});
    }
  }
  for (std::size_t b = 1; b <= std::min<std::size_t>(2, std::min(frozen.size(), decode.size())); ++b) {
    const auto head = Keys(decode.keys).first(b);
    const auto frozen_tail = Keys(frozen.keys).last(b);
    if (!std::equal(head.begin(), head.end(), frozen_tail.begin())) continue;
    if (decode.size() <= b || !begins_with(keys(decode, b), keys(confirmed))) continue;
    if (supported([&](const WordList& q) { return three_matches(keys(q), keys(decode, b)); })) {
      candidates.push_back({0, b});
    }
  }
  for (std::size_t a = 1; a <= std::min<std::size_t>(2, c); ++a) {
    for (std::size_t b = 1; b <= std::min<std::size_t>(2, decode.size()); ++b) {
      if (!begins_with(keys(decode, b), keys(confirmed, a))) continue;
      if (supported([&](const WordList& q) { return three_matches(keys(q, a), keys(decode, b)); })) {
        candidates.push_back({a, b});
      }
    }
  }
  if (candidates.empty()) return {};

  std::stable_sort(candidates.begin(), candidates.end(),
                   [](Repair x, Repair y) { return x.prepend + x.drop < y.prepend + y.drop; });
  const auto chosen = repaired_keys(decode, confirmed, candidates.front());
  for (const auto candidate : candidates) {
    if (repaired_keys(decode, confirmed, candidate) != chosen) return {};
  }
  return candidates.front();
}

std::string aligned(const WordList& decode, const WordList& confirmed, Repair r) {
  std::vector<std::string_view> result(confirmed.words.begin(),
                                       confirmed.words.begin() + static_cast<std::ptrdiff_t>(r.prepend));
  result.insert(result.end(), decode.words.begin() + static_cast<std::ptrdiff_t>(std::min(r.drop, decode.size())),
                decode.words.end());
  return joined(result);
}

}  // namespace kolvi::sliding_window::head
