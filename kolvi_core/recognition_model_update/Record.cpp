#include "recognition_model_update/Record.h"

#include <algorithm>

#include "json/Fields.h"

namespace kolvi::recognition_model_update {

namespace {

std::int64_t read_declines(const Json& object) {
  const Json* v = json::member(object, "declines");
  if (v == nullptr || !v->is_number_unsigned()) return 0;
  return static_cast<std::int64_t>(std::min<std::uint64_t>(v->get<std::uint64_t>(), Record::kMostDeclines));
}

double read_time(const Json& object) {
  const Json* v = json::member(object, "lastDeclinedAt");
  if (v == nullptr || !v->is_number()) return 0;
  const double seconds = v->get<double>();
  return seconds > 0 ? seconds : 0;  // also turns -0.0 into 0.0
}

}  // namespace

Record Record::about(const std::optional<Record>& stored, const std::string& offered) {
  if (stored && stored->revision == offered) return *stored;
  Record fresh;
  fresh.revision = offered;
  return fresh;
}

std::optional<Record> Record::from_json(const Json& value) {
  const Json* revision = json::member(value, "revision");
  if (revision == nullptr || !revision->is_string()) return std::nullopt;
  Record record;
  record.revision = revision->get<std::string>();
  record.declines = read_declines(value);
  record.lastDeclinedAt = read_time(value);
  record.accepted = json::lenient_flag(value, "accepted");
  return record;
}

Json Record::to_json() const {
  return Json{{"accepted", accepted}, {"declines", declines}, {"lastDeclinedAt", lastDeclinedAt}, {"revision", revision}};
}

Record answered(const std::optional<Record>& stored, const std::string& offered, Answer answer, double now) {
  Record record = Record::about(stored, offered);
  if (answer == Answer::Update) {
    record.accepted = true;
    return record;
  }
  record.declines = std::min(record.declines + 1, Record::kMostDeclines);
  record.lastDeclinedAt = now > 0 ? now : 0;
  record.accepted = false;
  return record;
}

}  // namespace kolvi::recognition_model_update
