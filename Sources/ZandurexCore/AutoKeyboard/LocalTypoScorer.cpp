#include "AutoKeyboard/LocalTypoScorer.h"

#include <cmath>
#include <utility>

#include "concurrency/Clocks.h"

namespace zandurex {

std::string LocalTypoScorer::Outcome::description() const {
  switch (kind) {
    case Kind::answered:
      return "answered in " + std::to_string(milliseconds) + " ms";
    case Kind::cold:
      return "cold";
    case Kind::busy:
      return "busy";
    case Kind::timeout:
      return "timeout";
    case Kind::failed:
      return "failed";
  }
  return "failed";
}

LocalTypoScorer::LocalTypoScorer(std::string modelName, IsWarm isWarm, Scoring score, SleepFunction deadlineSleep,
                                 Report report, LayoutFixModelDeadlines deadlines, Clock now)
    : modelName_(std::move(modelName)),
      isWarm_(std::move(isWarm)),
      scoring_(std::move(score)),
      deadlineSleep_(std::move(deadlineSleep)),
      report_(std::move(report)),
      deadlines_(deadlines),
      now_(std::move(now)) {}

LocalTypoScorer::Clock LocalTypoScorer::defaultClock() { return Clocks::monotonicSeconds; }

std::optional<std::vector<double>> LocalTypoScorer::score(const std::string& left,
                                                          const std::vector<std::string>& candidates,
                                                          std::stop_token caller) const {
  using Kind = Outcome::Kind;
  if (candidates.empty()) return std::nullopt;
  // A cold model is refused, never loaded on the typing path.
  if (!isWarm_()) {
    report_({Kind::cold});
    return std::nullopt;
  }
  auto passage = gate_.enter();
  if (!passage) {
    report_({Kind::busy});
    return std::nullopt;
  }
  const double start = now_();
  const auto scores = raceModelCall<std::vector<double>>(
      std::move(*passage), deadlines_.typoScorerLimit(), deadlineSleep_,
      [scoring = scoring_, left, candidates] { return scoring(left, candidates); }, caller);
  if (!scores) {
    report_({Kind::timeout});
    return std::nullopt;
  }
  if (!*scores || (*scores)->size() != candidates.size()) {
    report_({Kind::failed});
    return std::nullopt;
  }
  const auto elapsed = static_cast<std::int64_t>(std::trunc((now_() - start) * 1000));
  report_({Kind::answered, elapsed});
  return **scores;
}

}  // namespace zandurex
