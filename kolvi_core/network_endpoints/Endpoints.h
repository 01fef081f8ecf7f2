#pragma once
#include <array>
#include <string_view>

#include "json/Json.h"
#include "network_endpoints/Hosts.h"

namespace kolvi::network_endpoints {

struct Endpoint {
  std::string_view name;
  HostRole host;
  std::string_view path;  // relative; "{…}" parts are filled in by the caller
  std::string_view method;
  std::string_view purpose;
};

// Every named network request, in its published order.
inline constexpr std::array<Endpoint, 31> kEndpoints = {{
    {"googleStart", HostRole::AccountApi, "api/account/zandurex/google-app/start", "POST", "account"},
    {"googleExchange", HostRole::AccountApi, "api/account/zandurex/google-app/exchange", "POST", "account"},
    {"googleCancel", HostRole::AccountApi, "api/account/zandurex/google-app/cancel", "POST", "account"},
    {"googleProviders", HostRole::AccountApi, "api/account/zandurex/google-app/providers", "GET", "account"},
    {"signIn", HostRole::AccountApi, "api/account/zandurex/sign-in/email", "POST", "account"},
    {"signUp", HostRole::AccountApi, "api/account/zandurex/sign-up/app", "POST", "account"},
    {"signOut", HostRole::AccountApi, "api/account/zandurex/sign-out", "POST", "account"},
    {"session", HostRole::AccountApi, "api/account/zandurex/get-session", "GET", "account"},
    {"updateUser", HostRole::AccountApi, "api/account/zandurex/update-user", "POST", "account"},
    {"changePassword", HostRole::AccountApi, "api/account/zandurex/change-password", "POST", "account"},
    {"emailPreferencesGet", HostRole::AccountApi, "api/account/zandurex/email-preferences", "GET", "account"},
    {"emailPreferencesSet", HostRole::AccountApi, "api/account/zandurex/email-preferences", "POST", "account"},
    {"profileSurvey", HostRole::AccountApi, "api/account/zandurex/profile-survey", "POST", "account"},
    {"usageSignedIn", HostRole::AccountApi, "api/telemetry/my-events", "POST", "usageSignedIn"},
    {"usageAnonymous", HostRole::AccountApi, "api/telemetry/anon-events", "POST", "usage"},
    {"bugReport", HostRole::AccountApi, "api/bug-reporter/app-reports", "POST", "report"},
    {"huntMe", HostRole::AccountApi, "api/bug-hunt/me", "GET", "hunt"},
    {"huntMePatch", HostRole::AccountApi, "api/bug-hunt/me", "PATCH", "hunt"},
    {"huntReports", HostRole::AccountApi, "api/bug-hunt/reports", "GET", "hunt"},
    {"huntReport", HostRole::AccountApi, "api/bug-hunt/reports/{number}", "GET", "hunt"},
    {"huntMessage", HostRole::AccountApi, "api/bug-hunt/reports/{number}/messages", "POST", "hunt"},
    {"huntRead", HostRole::AccountApi, "api/bug-hunt/reports/{number}/read", "POST", "hunt"},
    {"huntMeToo", HostRole::AccountApi, "api/bug-hunt/reports/{number}/me-too", "POST", "hunt"},
    {"huntSimilar", HostRole::AccountApi, "api/bug-hunt/similar", "GET", "hunt"},
    {"translationCatalog", HostRole::Content, "translation/catalog.json", "GET", "catalog"},
    {"intelligenceCatalog", HostRole::Content, "intelligence/catalog.json", "GET", "catalog"},
    {"translationModelManifest", HostRole::Content, "translation/{model}/manifest.json", "GET", "catalog"},
    {"translationModelFile", HostRole::Content, "translation/{model}/{file}", "GET", "model"},
    {"version", HostRole::Website, "version.json", "GET", "version"},
    {"windowsUpdateFeed", HostRole::Content, "downloads/windows/appcast.json", "GET", "version"},
    {"linuxUpdateFeed", HostRole::Content, "downloads/linux/appcast.json", "GET", "version"},
}};

// {"what"} → {"host", "method", "path", "purpose"}; unknown names are refused.
Json endpoint(const Json& request);
// {"endpoints": every request name in table order}.
Json endpoints();

}  // namespace kolvi::network_endpoints
