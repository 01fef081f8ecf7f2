#include "AppDelegate.h"

#include <string>
#include <utility>

#include "App/LaunchSequence.h"
#include "App/Termination.h"
#include "app/AppIdentity.h"
#include "concurrency/Clocks.h"
#include "concurrency/Sleep.h"
#include "diagnostics/EuStackSampler.h"
#include "journal/Diagnostics.h"

namespace zandurex {

namespace {

HangWatchdog::Environment hangWatchdogEnvironment(MainQueue& mainQueue) {
  return {.mainQueue = mainQueue,
          .sampler = std::make_shared<EuStackSampler>(),
          .hangsFolder = AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier) / "hangs",
          .journal = [](std::string line) { Diagnostics::journal().log(std::move(line)); },
          .now = &Clocks::bootSeconds,
          .wallNow = &Clocks::wallSeconds,
          .sleep = continuousSleep,
          .insideTestHost = HangWatchdog::runningUnderTestHost()};
}

}  // namespace

AppDelegate::AppDelegate(const QStringList& arguments)
    : terminationSignals_([this](int) { Termination::request(*this); }),
      hangWatchdog_(hangWatchdogEnvironment(mainQueue_)) {
  LaunchSequence::run(*this, arguments);
}

AppDelegate::~AppDelegate() { Termination::willTerminate(*this); }

void AppDelegate::open(const QStringList& urls) {
  if (!linkRouter_) return;
  std::vector<std::string> links;
  for (const auto& url : urls) links.push_back(url.toStdString());
  linkRouter_->open(links);
}

}  // namespace zandurex
