#include "sliding_window/RollDecision.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "json/Fields.h"
#include "sliding_window/Words.h"

namespace kolvi::sliding_window {

namespace {

Roll refuse(RollReason reason) { return {reason, 0, 0}; }

// The double truncated towards zero, at most `ceiling`; doubles at or above
// 2^64 cannot be converted, so the ceiling is compared first.
std::uint64_t at_most(double value, std::uint64_t ceiling) {
  if (!(value < static_cast<double>(ceiling))) return ceiling;
  return value <= 0 ? 0 : static_cast<std::uint64_t>(value);
}

std::optional<std::uint64_t> largest_silence(const std::vector<std::uint64_t>& silences, std::uint64_t upTo) {
  std::optional<std::uint64_t> found;
  for (const auto s : silences) {
    if (s >= 1 && s <= upTo && (!found || s > *found)) found = s;
  }
  return found;
}

std::optional<std::uint64_t> smallest_silence(const std::vector<std::uint64_t>& silences, std::uint64_t above,
                                              std::uint64_t upTo) {
  std::optional<std::uint64_t> found;
  for (const auto s : silences) {
    if (s > above && s <= upTo && (!found || s < *found)) found = s;
  }
  return found;
}

// Present members must be arrays of unsigned integers; null is refused too.
std::vector<std::uint64_t> unsigned_list(const Json& object, std::string_view key) {
  if (json::member(object, key) == nullptr) return {};
  auto list = json::optional_unsigned_array(object, key);
  if (!list) throw RequestRefused{};
  return std::move(*list);
}

std::uint64_t required_unsigned(const Json& object, std::string_view key) {
  const auto field = json::strict_optional<std::uint64_t>(object, key).optional();
  if (!field) throw RequestRefused{};
  return *field;
}

}  // namespace

std::string_view reason_name(RollReason reason) {
  switch (reason) {
    case RollReason::BelowLimit: return "belowLimit";
    case RollReason::NotEnoughConfirmed: return "notEnoughConfirmed";
    case RollReason::NoSilenceBoundary: return "noSilenceBoundary";
    case RollReason::Rolls: return "rolls";
  }
  return "belowLimit";
}

Roll roll_decision(const RollInput& in) {
  const auto W = in.windowSamples;
  const auto c = in.confirmedWords;
  const auto v = in.volatileWords;
  if (W <= in.limitSamples) return refuse(RollReason::BelowLimit);

  if (c == 0) {
    const auto silence = v == 0 ? largest_silence(in.silences, W) : std::nullopt;
    if (!silence) return refuse(RollReason::NotEnoughConfirmed);
    return {RollReason::Rolls, *silence, 0};
  }

  // With every confirmed word's start, cut before the second-last one so the
  // last two confirmed words stay in the window.
  if (in.wordStarts.size() >= c) {
    if (c < 3) return refuse(RollReason::NotEnoughConfirmed);
    const auto start = in.wordStarts[static_cast<std::size_t>(c - 2)];
    if (start < 1 || start > W) return refuse(RollReason::NotEnoughConfirmed);
    return {RollReason::Rolls, start, c - 2};
  }

  // Otherwise assume the words spread evenly and keep f confirmed words.
  const std::uint64_t f = std::max<std::uint64_t>(1, c / 4 + (c % 4 != 0 ? 1 : 0));
  if (c <= f) return refuse(RollReason::NotEnoughConfirmed);
  const double d = static_cast<double>(c) + static_cast<double>(v);
  const double window = static_cast<double>(W);
  const std::uint64_t l = at_most(std::trunc(window * static_cast<double>(c - f) / d), UINT64_MAX);
  if (l == 0) return refuse(RollReason::NotEnoughConfirmed);
  const std::uint64_t q = std::min(W, l);

  std::uint64_t cut = q;
  if (!in.silences.empty()) {
    const std::uint64_t r = at_most(std::trunc(window * static_cast<double>(c) / d), W);
    auto silence = largest_silence(in.silences, q);
    if (!silence) silence = smallest_silence(in.silences, q, r);
    if (!silence) return refuse(RollReason::NoSilenceBoundary);
    cut = *silence;
  }

  const double m = std::round(d * static_cast<double>(cut) / window);  // halves away from zero
  if (m == 0) return refuse(RollReason::NoSilenceBoundary);
  return {RollReason::Rolls, cut, at_most(m, c)};
}

std::vector<std::string> trimmed_history(std::span<const std::string> parses, std::uint64_t freezeWords) {
  std::vector<std::string> trimmed;
  trimmed.reserve(parses.size());
  for (const auto& parse : parses) {
    const auto list = words(parse);
    const auto skip = static_cast<std::size_t>(std::min<std::uint64_t>(freezeWords, list.size()));
    trimmed.push_back(joined(std::span<const std::string_view>(list).subspan(skip)));
  }
  return trimmed;
}

Json roll_request(const Json& request) {
  const Json& object = json::require_object(request);
  RollInput input;
  input.windowSamples = required_unsigned(object, "windowSamples");
  input.limitSamples = required_unsigned(object, "limitSamples");
  input.confirmedWords = required_unsigned(object, "confirmedWords");
  input.volatileWords = json::strict_optional<std::uint64_t>(object, "volatileWords").value_or(0);
  input.silences = unsigned_list(object, "silences");
  input.wordStarts = unsigned_list(object, "wordStarts");
  std::vector<std::string> parses;
  if (json::member(object, "parses") != nullptr) {
    auto list = json::optional_string_array(object, "parses");
    if (!list) throw RequestRefused{};
    parses = std::move(*list);
  }

  const Roll roll = roll_decision(input);
  Json history = Json::array();
  for (auto& text : trimmed_history(parses, roll.freezeWords)) history.push_back(std::move(text));
  return Json{{"cutSamples", roll.cutSamples},
              {"freezeWords", roll.freezeWords},
              {"parses", std::move(history)},
              {"reason", reason_name(roll.reason)},
              {"rolls", roll.reason == RollReason::Rolls}};
}

}  // namespace kolvi::sliding_window
