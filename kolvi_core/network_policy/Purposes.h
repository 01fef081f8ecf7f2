#pragma once
#include <array>
#include <string_view>

#include "json/Json.h"

namespace kolvi::network_policy {

// Which of the user's consents lets a request of a purpose go out.
enum class Consent { None, Statistics, Report };

struct PurposeRules {
  std::string_view name;
  bool cookies;        // shared cookie store: the account session lives there
  bool authorization;  // acts for the signed-in user; exactly these send an Origin
  bool cache;
  int requestTimeoutSeconds;   // longest wait for the next data
  int resourceTimeoutSeconds;  // longest whole transfer
  Consent consent;
  bool published;  // listed by purposes(); "registry" is accepted but unlisted
};

inline constexpr std::array<PurposeRules, 9> kPurposes = {{
    {"account", true, true, false, 20, 40, Consent::None, true},
    {"usage", false, false, false, 20, 40, Consent::Statistics, true},
    {"usageSignedIn", true, true, false, 20, 40, Consent::Statistics, true},
    {"report", true, false, false, 30, 240, Consent::Report, true},
    {"hunt", true, true, false, 30, 240, Consent::Report, true},
    {"catalog", false, false, false, 15, 30, Consent::None, true},
    {"model", false, false, false, 30, 3600, Consent::None, true},
    {"version", false, false, false, 15, 30, Consent::None, true},
    {"registry", false, false, false, 5, 10, Consent::None, false},
}};

// The rules of the purpose named exactly `name`, or null.
const PurposeRules* find_purpose(std::string_view name);

// {"purpose"} → the purpose's request rules; unknown purposes are refused.
Json policy(const Json& request);
// {"purposes": the published purpose names in order}.
Json purposes();

}  // namespace kolvi::network_policy
