#include "AppDelegate.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <string>

#include "app/AppIdentity.h"
#include "app/StoredDefaults.h"
#include "concurrency/Clocks.h"
#include "diagnostics/Diagnostics.h"
#include "diagnostics/EuStackSampler.h"
#include "logging/SyslogSink.h"
#include "logging/SystemLog.h"

namespace zandurex {

namespace {

void quit() { QCoreApplication::quit(); }

// "запуск: 2026-12-17 08:24:26, версия 0.1.0", to the system log and stderr.
void writeLaunchLine() {
    const std::string line = "запуск: " +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() +
        ", версия " ZANDUREX_VERSION;
    SystemLog::write("app", LogLevel::notice, line);
    std::fprintf(stderr, "%s\n", line.c_str());
}

// The user's consent to problem reports, which also decides whether the
// journal records.
bool reportConsent() {
    const auto stored = StoredDefaults::value(StoredDefaults::file(AppIdentity::bundleIdentifier),
                                              "privacy.dictationReportEnabled");
    return stored && stored->boolean().value_or(false);
}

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

} // namespace

AppDelegate::AppDelegate()
    : terminationSignals_([](int) { quit(); }), menuBar_(quit), hangWatchdog_(hangWatchdogEnvironment(mainQueue_)) {
    SystemLog::install(SyslogSink::open(AppIdentity::bundleIdentifier));
    writeLaunchLine();
    Diagnostics::journal().setRecordingEnabled(reportConsent());
    Diagnostics::journal().markLaunch(std::string(AppIdentity::productName) + " " ZANDUREX_VERSION " запущен");
    core_ = std::make_unique<CoreStack>();
    core_->systemEvents().start();
    hangWatchdog_.start();
}

} // namespace zandurex
