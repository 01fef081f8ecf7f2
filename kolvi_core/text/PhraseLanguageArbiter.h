#pragma once
// Decides, phrase by phrase, which of several simultaneously recognised
// languages the speaker uses: an early leader for provisional text, then the
// winning final by confidence, leader, last decision and a fixed preference.
// The caller keeps the state and sends it with every action.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::text {

// The leader wins by confidence when it is less than this below the best.
inline constexpr double kLeaderTolerance = 0.05;

struct Candidate {
  std::string text;  // trimmed when stored
  std::optional<double> confidence;
};

struct ArbiterDecision {
  std::string text;
  std::string language;
  bool isFinal = false;
};

class Arbiter {
 public:
  // The state document of the previous answer; refuses ill-typed members.
  static Arbiter parse(const Json& state);
  Json to_json() const;

  // One stream update; sets `startsFinalizeWindow` when it stored the first
  // final of its language in this phrase.
  std::optional<ArbiterDecision> handle(const std::string& language, std::string_view text, bool isFinal,
                                        std::optional<double> confidence, bool& startsFinalizeWindow);
  std::optional<ArbiterDecision> remove(const std::string& language);
  std::optional<ArbiterDecision> force_finalize();

 private:
  std::optional<ArbiterDecision> finish();
  std::optional<std::string> pick_winner() const;
  void reset();

  std::vector<std::string> streams_;
  std::map<std::string, Candidate> finals_;
  std::vector<std::string> stragglers_;
  std::optional<std::string> leader_;
  std::optional<std::string> lastDecidedLanguage_;
  Json streaks_ = Json::object();  // values kept as the caller sent them
};

Json phrase_language_arbitrate(const Json& request);

}  // namespace kolvi::text
