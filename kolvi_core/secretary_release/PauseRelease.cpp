#include "secretary_release/PauseRelease.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "json/Fields.h"
#include "sliding_window/Words.h"

namespace kolvi::secretary_release {

namespace {

using sliding_window::compared;
using Words = std::span<const std::string>;

// Absent and null are empty; anything but an array of strings refuses.
std::vector<std::string> strings(const Json& object, std::string_view key) {
  const Json* v = json::member(object, key);
  if (v == nullptr || v->is_null()) return {};
  auto list = json::optional_string_array(object, key);
  if (!list) throw RequestRefused{};
  return std::move(*list);
}

std::vector<std::uint64_t> numbers(const Json& object, std::string_view key) {
  const Json* v = json::member(object, key);
  if (v == nullptr || v->is_null()) return {};
  auto list = json::optional_unsigned_array(object, key);
  if (!list) throw RequestRefused{};
  return std::move(*list);
}

template <class A, class B>
bool same_word(const A& a, const B& b) {
  return compared(a) == compared(b);
}

// Positions below the shorter length whose words differ, plus the difference
// in length.
template <class A, class B>
std::size_t mismatches(const A& a, const B& b) {
  const auto shorter = std::min(a.size(), b.size());
  std::size_t count = std::max(a.size(), b.size()) - shorter;
  for (std::size_t i = 0; i < shorter; ++i) count += same_word(a[i], b[i]) ? 0 : 1;
  return count;
}

struct Anchor {
  std::size_t position = 0;  // transcript words before it are inserted
  std::size_t revisions = 0;
  std::size_t carried = 0;   // inserted words that run past the transcript
};

Anchor anchor(const std::vector<std::string>& grown, const std::vector<std::string>& released) {
  if (released.empty()) return {};
  const auto last = compared(released.back());
  for (std::size_t p = grown.size(); p-- > 0;) {
    if (compared(grown[p]) == last) {
      return {p + 1, mismatches(Words(grown).first(p + 1), Words(released)), 0};
    }
  }
  const auto m = std::min(grown.size(), released.size());
  return {m, mismatches(Words(grown).first(m), Words(released).first(m)), released.size() - m};
}

// The samples of 100 ms, halves away from zero, saturating.
std::uint64_t margin_samples(double sampleRate) {
  const double margin = std::round(sampleRate * 0.1);
  if (!(margin < 18446744073709551616.0)) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(margin);
}

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

}  // namespace

Json pause_release(const Json& request) {
  const Json& object = json::require_object(request);
  const auto grown = strings(object, "grown");
  const auto released = strings(object, "released");
  const auto confirmedText = json::optional_string(object, "confirmed").value_or("");
  const auto latestText = json::optional_string(object, "latest").value_or("");
  const auto wordStarts = numbers(object, "wordStarts");
  const auto silences = numbers(object, "silences");
  const auto windowSamples = json::strict_optional<std::uint64_t>(object, "windowSamples").value_or(0);
  const double sampleRate = json::strict_optional<double>(object, "sampleRate").value_or(16000.0);
  if (!(sampleRate > 0)) throw RequestRefused{};

  const auto confirmed = sliding_window::words(confirmedText);
  const auto latest = sliding_window::words(latestText);
  const Anchor a = anchor(grown, released);

  Json append = Json::array();
  for (std::size_t i = a.position; i < grown.size(); ++i) append.push_back(grown[i]);
  std::size_t releasedCount = a.carried;
  std::size_t releasedNow = 0;

  const auto answer = [&] {
    return Json{{"append", append},
                {"released", static_cast<std::uint64_t>(releasedCount)},
                {"releasedNow", static_cast<std::uint64_t>(releasedNow)},
                {"revisions", static_cast<std::uint64_t>(a.revisions)}};
  };

  // The unconfirmed tail: the latest hypothesis after the confirmed words.
  if (confirmed.size() > latest.size() || wordStarts.size() != latest.size()) return answer();
  for (std::size_t i = 0; i < confirmed.size(); ++i) {
    if (!same_word(confirmed[i], latest[i])) return answer();
  }
  const std::size_t tailStart = confirmed.size();
  const std::size_t tailSize = latest.size() - tailStart;
  if (tailSize < a.carried) return answer();
  // Words released earlier must still open the tail.
  for (std::size_t i = 0; i < a.carried; ++i) {
    if (!same_word(released[released.size() - a.carried + i], latest[tailStart + i])) return answer();
  }

  std::optional<std::uint64_t> pause;
  for (const auto s : silences) {
    if (s >= 1 && s <= windowSamples && (!pause || s > *pause)) pause = s;
  }
  if (!pause) return answer();

  const auto margin = margin_samples(sampleRate);
  std::size_t k = 0;
  while (k < tailSize && saturating_add(wordStarts[tailStart + k], margin) <= *pause) ++k;
  if (k <= a.carried) return answer();
  for (std::size_t i = a.carried; i < k; ++i) append.push_back(latest[tailStart + i]);
  releasedCount = k;
  releasedNow = k - a.carried;
  return answer();
}

}  // namespace kolvi::secretary_release
