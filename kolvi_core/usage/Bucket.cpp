#include "usage/Bucket.h"

#include <cmath>
#include <limits>

#include "json/Fields.h"

namespace kolvi::usage {

namespace {

std::int64_t lenient_count(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  if (value == nullptr || !value->is_number_integer()) return 0;
  if (value->is_number_unsigned() &&
      value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return 0;
  }
  return value->get<std::int64_t>();
}

void saturating_increment(std::int64_t& counter) {
  if (counter < std::numeric_limits<std::int64_t>::max()) ++counter;
}

const Json* number_member(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  return value != nullptr && value->is_number() ? value : nullptr;
}

}  // namespace

Bucket Bucket::read(const Json* state) {
  Bucket bucket;
  if (state == nullptr || !state->is_object()) return bucket;
  bucket.count = lenient_count(*state, "count");
  bucket.tailTimeouts = lenient_count(*state, "tailTimeouts");
  for (size_t i = 0; i < kRowNames.size(); ++i) bucket.rows[i] = Metric::read(json::member(*state, kRowNames[i]));
  return bucket;
}

Json Bucket::write() const {
  Json state{{"count", count}, {"tailTimeouts", tailTimeouts}};
  for (size_t i = 0; i < kRowNames.size(); ++i) state[std::string(kRowNames[i])] = rows[i].write();
  return state;
}

void Bucket::add(const Json& sample) {
  saturating_increment(count);
  row(Row::Seconds).add(json::member(sample, "seconds"));
  row(Row::Chars).add(json::member(sample, "chars"));
  row(Row::LatencyMs).add(json::member(sample, "latencyMs"));
  // A stage that did not run has no time; zero would drag its minimum down.
  for (const auto& [key, which] : {std::pair{"recognizeMs", Row::RecognizeMs},
                                   std::pair{"translateMs", Row::TranslateMs}, std::pair{"styleMs", Row::StyleMs}}) {
    const Json* time = number_member(sample, key);
    if (time != nullptr && time->get<double>() > 0.0) row(which).add(time->get<double>());
  }
  const Json* chars = number_member(sample, "chars");
  const Json* speech = number_member(sample, "speechSeconds");
  if (chars != nullptr && speech != nullptr && chars->get<double>() > 0.0 &&
      speech->get<double>() >= kMinimumSpeechSeconds) {
    const double perMinute = chars->get<double>() / speech->get<double>() * 60.0;
    if (std::isfinite(perMinute)) row(Row::CharsPerMinute).add(perMinute);
  }
}

void Bucket::count_tail_timeout() { saturating_increment(tailTimeouts); }

Json Bucket::event() const {
  Json fields = Json::object();
  if (count == 0) return fields;
  fields["count"] = count;
  if (tailTimeouts > 0) fields["tailTimeouts"] = tailTimeouts;
  for (size_t i = 0; i < kRowNames.size(); ++i) fields.update(rows[i].event(kRowNames[i]));
  return fields;
}

}  // namespace kolvi::usage
