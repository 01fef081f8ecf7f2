#include "recognition_model_update/UpdatePrompt.h"

#include <string>

#include "json/Fields.h"
#include "recognition_model_update/Record.h"

namespace kolvi::recognition_model_update {

namespace {

constexpr double kRepeatAfterSeconds = 7 * 24 * 60 * 60;

std::string require_offered(const Json& object) {
  std::string offered = json::require_string(object, "offeredRevision");
  if (offered.empty()) throw RequestRefused{};
  return offered;
}

std::optional<Record> stored_record(const Json& object) {
  const Json* stored = json::member(object, "record");
  return stored == nullptr ? std::nullopt : Record::from_json(*stored);
}

bool should_ask(const Record& record, double now) {
  if (record.declines == 0) return true;
  if (record.declines == 1) {
    // A clock set back to before the "later" must not hide the offer for a week more.
    return record.lastDeclinedAt > now || now - record.lastDeclinedAt >= kRepeatAfterSeconds;
  }
  return false;
}

Json verdict(bool ask, bool updateAvailable, bool useOffered) {
  return Json{{"ask", ask}, {"updateAvailable", updateAvailable}, {"useOffered", useOffered}};
}

}  // namespace

Json decision(const Json& request) {
  const Json& object = json::require_object(request);
  const std::string offered = require_offered(object);
  const double now = json::require_number(object, "now");
  const Json* installed = json::member(object, "installedRevision");

  if (installed == nullptr || !installed->is_string() || installed->get_ref<const std::string&>().empty() ||
      installed->get_ref<const std::string&>() == offered) {
    return verdict(false, false, true);
  }
  const auto stored = stored_record(object);
  if (!stored || stored->revision != offered) return verdict(true, true, false);
  if (stored->accepted) return verdict(false, true, true);
  return verdict(should_ask(*stored, now), true, false);
}

Json answer(const Json& request) {
  const Json& object = json::require_object(request);
  const std::string offered = require_offered(object);
  const std::string choice = json::require_string(object, "answer");
  const double now = json::require_number(object, "now");
  if (choice != "update" && choice != "later") throw RequestRefused{};
  const Answer given = choice == "update" ? Answer::Update : Answer::Later;
  return answered(stored_record(object), offered, given, now).to_json();
}

}  // namespace kolvi::recognition_model_update
