#include "service_health/ServiceHealth.h"

#include <array>
#include <string_view>
#include <utility>

#include "json/Fields.h"
#include "service_health/Pillar.h"

namespace kolvi::service_health {

namespace {

constexpr std::array<std::pair<std::string_view, Outcome>, 7> kOutcomes = {{
    {"ok", Outcome::Ok},
    {"missing", Outcome::Missing},
    {"notForThisMac", Outcome::NotForThisMac},
    {"permanentlyRefused", Outcome::PermanentlyRefused},
    {"crashed", Outcome::Crashed},
    {"timedOut", Outcome::TimedOut},
    {"refused", Outcome::Refused},
}};

Outcome read_outcome(const Json& object) {
  const std::string name = json::require_string(object, "outcome");
  for (const auto& [known, outcome] : kOutcomes) {
    if (name == known) return outcome;
  }
  throw RequestRefused{};
}

}  // namespace

Json constants() {
  Json outcomes = Json::array();
  for (const auto& entry : kOutcomes) outcomes.push_back(entry.first);
  Json ladder = Json::array();
  for (const double seconds : kLadder) ladder.push_back(seconds);
  return Json{{"ladder", std::move(ladder)},
              {"outcomes", std::move(outcomes)},
              {"patternTwoWindow", kPatternTwoWindow},
              {"quietReset", kQuietReset}};
}

Json permission(const Json& request) {
  const Json& object = json::require_object(request);
  const double at = json::require_number(object, "at");
  return Pillar::read(json::member(object, "state")).permission(at);
}

Json record(const Json& request) {
  const Json& object = json::require_object(request);
  const Outcome outcome = read_outcome(object);
  const auto subject = json::optional_string(object, "subject");
  const double at = json::require_number(object, "at");
  Pillar pillar = Pillar::read(json::member(object, "state"));
  pillar.record(outcome, subject, at);
  return Json{{"permission", pillar.permission(at)}, {"state", pillar.write()}};
}

}  // namespace kolvi::service_health
