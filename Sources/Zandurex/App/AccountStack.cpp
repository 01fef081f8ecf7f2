#include "App/AccountStack.h"

#include <optional>
#include <string>
#include <utility>

#include "UI/AppVersion.h"
#include "app/AppIdentity.h"
#include "concurrency/Clocks.h"
#include "journal/Diagnostics.h"
#include "network/CurlSessionFactory.h"
#include "network/NetworkPolicy.h"
#include "usage/LocaleRegion.h"
#include "usage/UsageTransport.h"

namespace zandurex {

namespace {

std::shared_ptr<UsageSender> anonymousSender(MainQueue& mainQueue) {
  // Rules the core refuses leave the defaults: no cookies, no cache.
  const auto rules = NetworkPolicy::rules(NetworkPolicy::Purpose::usage).value_or(NetworkPolicy::Rules{});
  CurlSessionFactory sessions;
  return UsageSender::create({
      .accountTransport = {},
      .anonymousTransport = mainThreadTransport(sessions.session(rules), mainQueue),
      .hasSession = [] { return false; },
      // No installation proof yet: anonymous batches stay queued until one exists.
      .proofProvider = [](const std::string&) { return std::optional<InstallProof>(); },
      .region = &localeRegion,
      .now = &Clocks::wallSeconds,
      .journal = [](std::string line) { Diagnostics::journal().log(std::move(line)); },
  });
}

}  // namespace

AccountStack::AccountStack(std::shared_ptr<const UserDefaults> defaults, MainQueue& mainQueue)
    : usageStorage_(UsageQueueFileStore::forBundle(AppIdentity::bundleIdentifier)),
      usage_(UsageReporter::create(UsageConsentStore(std::move(defaults)), usageStorage_, mainQueue,
                                   anonymousSender(mainQueue), &Clocks::wallSeconds,
                                   {.build = std::string(shortVersionString())})) {}

}  // namespace zandurex
