#include "service_health/Pillar.h"

#include <algorithm>

#include "json/Fields.h"

namespace kolvi::service_health {

namespace {

std::optional<double> read_time(const Json& state, std::string_view key) {
  return json::strict_optional<double>(state, key).optional();
}

// Lenient by design: the list only ever grows, so a damaged one is dropped
// rather than blocking the service.
std::vector<std::string> read_subjects(const Json& state) {
  std::vector<std::string> subjects;
  const Json* v = json::member(state, "successfulSubjects");
  if (v == nullptr || !v->is_array()) return subjects;
  for (const auto& element : *v) {
    if (element.is_string()) subjects.push_back(element.get<std::string>());
  }
  return subjects;
}

template <class T>
Json or_null(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace

Pillar Pillar::read(const Json* state) {
  Pillar pillar;
  if (state == nullptr || !state->is_object()) return pillar;
  pillar.pausedUntil = read_time(*state, "pausedUntil");
  pillar.step = json::strict_optional<std::uint64_t>(*state, "step").value_or(0);
  pillar.lastFailureAt = read_time(*state, "lastFailureAt");
  pillar.successfulSubjects = read_subjects(*state);
  pillar.lastRefusalSubject = json::optional_string(*state, "lastRefusalSubject");
  pillar.lastRefusalAt = read_time(*state, "lastRefusalAt");
  return pillar;
}

Json Pillar::write() const {
  return Json{{"lastFailureAt", or_null(lastFailureAt)},
              {"lastRefusalAt", or_null(lastRefusalAt)},
              {"lastRefusalSubject", or_null(lastRefusalSubject)},
              {"pausedUntil", or_null(pausedUntil)},
              {"step", step},
              {"successfulSubjects", successfulSubjects}};
}

Json Pillar::permission(double at) const {
  // A pause that ends exactly now no longer holds.
  if (pausedUntil && *pausedUntil > at) return Json{{"kind", "paused"}, {"until", *pausedUntil}};
  return Json{{"kind", "go"}};
}

bool Pillar::triggers_pause(Outcome outcome, const std::optional<std::string>& subject, double at) {
  if (outcome == Outcome::Crashed || outcome == Outcome::TimedOut) return true;
  if (outcome != Outcome::Refused || !subject) return false;
  // Refusing something that used to work is not about the subject.
  if (std::find(successfulSubjects.begin(), successfulSubjects.end(), *subject) != successfulSubjects.end()) {
    return true;
  }
  // Two different subjects refused in quick succession look like the service.
  if (lastRefusalSubject && lastRefusalAt && *lastRefusalSubject != *subject &&
      at - *lastRefusalAt <= kPatternTwoWindow) {
    lastRefusalSubject.reset();
    lastRefusalAt.reset();
    return true;
  }
  lastRefusalSubject = subject;
  lastRefusalAt = at;
  return false;
}

void Pillar::record(Outcome outcome, const std::optional<std::string>& subject, double at) {
  if (lastFailureAt && at - *lastFailureAt >= kQuietReset) {
    step = 0;
    pausedUntil.reset();
    lastFailureAt.reset();
  }
  if (outcome != Outcome::Refused) {
    lastRefusalSubject.reset();
    lastRefusalAt.reset();
  }
  switch (outcome) {
    case Outcome::Ok:
      if (subject &&
          std::find(successfulSubjects.begin(), successfulSubjects.end(), *subject) == successfulSubjects.end()) {
        successfulSubjects.push_back(*subject);
      }
      break;
    case Outcome::Missing:
    case Outcome::NotForThisMac:
    case Outcome::PermanentlyRefused:
      break;
    case Outcome::Crashed:
    case Outcome::TimedOut:
    case Outcome::Refused:
      if (triggers_pause(outcome, subject, at)) {
        pausedUntil = at + kLadder[std::min<std::uint64_t>(step, std::size(kLadder) - 1)];
        step = step >= kTopStep ? kTopStep : step + 1;
      }
      lastFailureAt = at;
      break;
  }
}

}  // namespace kolvi::service_health
