#include "network_policy/Admission.h"

#include "json/Fields.h"
#include "network_policy/Purposes.h"

namespace kolvi::network_policy {

namespace {

Json answer(bool allowed, std::string_view reason) { return Json{{"allowed", allowed}, {"reason", reason}}; }

}  // namespace

Json admission(const Json& request) {
  const Json& object = json::require_object(request);
  const auto purpose = json::require_string(object, "purpose");
  const bool statistics = json::optional_flag(object, "statisticsConsent");
  const bool report = json::optional_flag(object, "reportConsent");

  const PurposeRules* rules = find_purpose(purpose);
  if (rules == nullptr) return answer(false, "unknownPurpose");
  switch (rules->consent) {
    case Consent::Statistics:
      if (!statistics) return answer(false, "noStatisticsConsent");
      break;
    case Consent::Report:
      if (!report) return answer(false, "noReportConsent");
      break;
    case Consent::None:
      break;
  }
  return answer(true, "allowed");
}

}  // namespace kolvi::network_policy
