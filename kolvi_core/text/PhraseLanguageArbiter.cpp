#include "text/PhraseLanguageArbiter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

// Breaks ties and chooses among finals without confidence.
constexpr std::array<std::string_view, 21> kPreference = {
    "en", "ru", "uk", "de", "es", "fr", "it", "nl", "pl", "pt", "bg",
    "hr", "sl", "sr-Cyrl", "sr-Latn", "ro", "hi", "ja", "ko", "zh-Hans", "zh-Hant"};

// Confidences arrive as decimals; two that differ by exactly the tolerance
// in decimal may differ by a hair less in binary, which must not count.
constexpr double kToleranceSlack = 1e-9;

std::vector<std::string> string_list(const Json& state, std::string_view key) {
  const Json* value = json::member(state, key);
  if (value == nullptr || value->is_null()) return {};
  if (!value->is_array()) throw RequestRefused{};
  std::vector<std::string> list;
  list.reserve(value->size());
  for (const auto& element : *value) {
    if (!element.is_string()) throw RequestRefused{};
    list.push_back(element.get<std::string>());
  }
  return list;
}

std::map<std::string, Candidate> parse_finals(const Json& state) {
  std::map<std::string, Candidate> finals;
  const Json* value = json::member(state, "finals");
  if (value == nullptr || !value->is_object()) return finals;
  for (const auto& [language, candidate] : value->items()) {
    if (!candidate.is_object()) throw RequestRefused{};
    finals[language] = {json::require_string(candidate, "text"),
                        json::strict_optional<double>(candidate, "confidence").optional()};
  }
  return finals;
}

bool has_alphanumeric(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (is_alphanumeric(next_code_point(text, i))) return true;
  }
  return false;
}

std::int64_t next_streak(const Json& streak) {
  if (!streak.is_number_integer()) return 1;
  if (streak.is_number_unsigned() &&
      streak.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return 1;
  }
  const auto value = streak.get<std::int64_t>();
  return value == std::numeric_limits<std::int64_t>::max() ? value : value + 1;
}

Json optional_string_json(const std::optional<std::string>& value) { return value ? Json(*value) : Json(nullptr); }

}  // namespace

Arbiter Arbiter::parse(const Json& state) {
  Arbiter arbiter;
  arbiter.streams_ = string_list(state, "streams");
  arbiter.stragglers_ = string_list(state, "stragglers");
  arbiter.finals_ = parse_finals(state);
  arbiter.leader_ = json::optional_string(state, "leader");
  arbiter.lastDecidedLanguage_ = json::optional_string(state, "lastDecidedLanguage");
  if (const Json* streaks = json::member(state, "streaks"); streaks != nullptr && streaks->is_object()) {
    arbiter.streaks_ = *streaks;
  }
  return arbiter;
}

Json Arbiter::to_json() const {
  Json finals = Json::object();
  for (const auto& [language, candidate] : finals_) {
    finals[language] = Json{{"text", candidate.text},
                            {"confidence", candidate.confidence ? Json(*candidate.confidence) : Json(nullptr)}};
  }
  return Json{{"streams", streams_},
              {"stragglers", stragglers_},
              {"finals", std::move(finals)},
              {"leader", optional_string_json(leader_)},
              {"lastDecidedLanguage", optional_string_json(lastDecidedLanguage_)},
              {"streaks", streaks_}};
}

std::optional<ArbiterDecision> Arbiter::handle(const std::string& language, std::string_view text, bool isFinal,
                                               std::optional<double> confidence, bool& startsFinalizeWindow) {
  startsFinalizeWindow = false;
  const std::string trimmed(trim(text));
  if (trimmed.empty()) return std::nullopt;

  // The late final of a stream that missed the previous decision belongs to
  // that phrase and is dropped.
  if (const auto late = std::find(stragglers_.begin(), stragglers_.end(), language); late != stragglers_.end()) {
    stragglers_.erase(late);
    if (isFinal) return std::nullopt;
  }
  if (!has_alphanumeric(trimmed)) return std::nullopt;

  const auto known = streaks_.find(language);
  const std::int64_t streak = known == streaks_.end() ? 1 : next_streak(*known);
  streaks_[language] = streak;

  if (isFinal) {
    startsFinalizeWindow = finals_.find(language) == finals_.end();
    const bool finite = confidence && std::isfinite(*confidence);
    finals_[language] = {trimmed, finite ? confidence : std::nullopt};
  }

  if (!leader_) {
    if (streak < 2 && !isFinal) return std::nullopt;
    leader_ = language;
  }
  const bool everyStreamFinal = finals_.size() == streams_.size();
  if (*leader_ == language) {
    if (isFinal && everyStreamFinal) return finish();
    return ArbiterDecision{trimmed, language, false};
  }
  return everyStreamFinal ? finish() : std::nullopt;
}

std::optional<ArbiterDecision> Arbiter::remove(const std::string& language) {
  std::erase(streams_, language);
  if (leader_ == language) {
    leader_.reset();
    streaks_ = Json::object();
  }
  return std::nullopt;
}

std::optional<ArbiterDecision> Arbiter::force_finalize() {
  if (finals_.empty()) return std::nullopt;
  return finish();
}

std::optional<ArbiterDecision> Arbiter::finish() {
  if (finals_.empty()) {
    reset();
    stragglers_.clear();
    return std::nullopt;
  }
  const auto winner = pick_winner();
  if (!winner) {
    reset();
    return std::nullopt;
  }
  ArbiterDecision decision{finals_.at(*winner).text, *winner, true};
  stragglers_.clear();
  for (const auto& stream : streams_) {
    if (finals_.find(stream) == finals_.end()) stragglers_.push_back(stream);
  }
  lastDecidedLanguage_ = *winner;
  reset();
  return decision;
}

std::optional<std::string> Arbiter::pick_winner() const {
  const auto hasFinal = [&](const std::optional<std::string>& language) {
    return language && finals_.find(*language) != finals_.end();
  };
  const auto firstPreferred = [&](auto&& qualifies) -> std::optional<std::string> {
    for (const auto language : kPreference) {
      if (qualifies(std::string(language))) return std::string(language);
    }
    return std::nullopt;
  };

  std::optional<double> best;
  for (const auto& [language, candidate] : finals_) {
    if (candidate.confidence && (!best || *candidate.confidence > *best)) best = candidate.confidence;
  }
  if (!best) {
    if (hasFinal(leader_)) return leader_;
    if (hasFinal(lastDecidedLanguage_)) return lastDecidedLanguage_;
    return firstPreferred([&](const std::string& language) { return finals_.count(language) > 0; });
  }

  const auto tied = [&](const std::string& language) {
    const auto found = finals_.find(language);
    return found != finals_.end() && found->second.confidence == best;
  };
  if (leader_ && tied(*leader_)) return leader_;
  if (hasFinal(leader_)) {
    const auto& leaderConfidence = finals_.at(*leader_).confidence;
    if (leaderConfidence && *best - *leaderConfidence < kLeaderTolerance - kToleranceSlack) return leader_;
  }
  return firstPreferred(tied);
}

void Arbiter::reset() {
  leader_.reset();
  streaks_ = Json::object();
  finals_.clear();
}

Json phrase_language_arbitrate(const Json& request) {
  json::require_object(request);
  const Json* state = json::member(request, "state");
  const Json* action = json::member(request, "action");
  if (state == nullptr || !state->is_object() || action == nullptr || !action->is_object()) {
    throw RequestRefused{};
  }
  auto arbiter = Arbiter::parse(*state);
  const auto kind = json::require_string(*action, "kind");

  std::optional<ArbiterDecision> decision;
  bool startsFinalizeWindow = false;
  if (kind == "handle") {
    const auto language = json::require_string(*action, "language");
    const auto text = json::require_string(*action, "text");
    const Json* isFinal = json::member(*action, "isFinal");
    if (isFinal == nullptr || !isFinal->is_boolean()) throw RequestRefused{};
    std::optional<double> confidence;
    if (const Json* given = json::member(*action, "confidence"); isFinal->get<bool>() && given && given->is_number()) {
      confidence = given->get<double>();
    }
    decision = arbiter.handle(language, text, isFinal->get<bool>(), confidence, startsFinalizeWindow);
  } else if (kind == "remove") {
    decision = arbiter.remove(json::require_string(*action, "language"));
  } else if (kind == "forceFinalize") {
    decision = arbiter.force_finalize();
  } else {
    throw RequestRefused{};
  }

  Json decisionJson = nullptr;
  if (decision) {
    decisionJson = Json{{"text", decision->text}, {"language", decision->language}, {"isFinal", decision->isFinal}};
  }
  return Json{{"state", arbiter.to_json()},
              {"decision", std::move(decisionJson)},
              {"shouldStartFinalizeWindow", startsFinalizeWindow}};
}

}  // namespace kolvi::text
