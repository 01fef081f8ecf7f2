#include "AppDelegate.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/AppIdentity.h"
#include "concurrency/Clocks.h"
#include "defaults/JSONFileUserDefaults.h"
#include "diagnostics/EuStackSampler.h"
#include "journal/Diagnostics.h"
#include "locale/EnvironmentPreferredLanguages.h"
#include "localization/LanguageOverrideStore.h"
#include "localization/Localization.h"
#include "logging/SyslogSink.h"
#include "logging/SystemLog.h"
#include "resources/FolderResourceBundle.h"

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

// The user's choice, else the system's languages. Resolved before any menu or
// window exists, so every text they build is looked up in this language.
void resolveInterfaceLanguage(const UserDefaults& defaults) {
    const EnvironmentPreferredLanguages system;
    const auto language =
        AppLanguage::resolve(system.preferredLanguages(), LanguageOverrideStore::read(defaults, system));
    const std::filesystem::path resources =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "resources";
    Localization::replaceShared(
        std::make_shared<Localization>(std::make_shared<FolderResourceBundle>(resources), language));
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
    : terminationSignals_([](int) { quit(); }), hangWatchdog_(hangWatchdogEnvironment(mainQueue_)) {
    SystemLog::install(SyslogSink::open(AppIdentity::bundleIdentifier));
    writeLaunchLine();
    userDefaults_ = std::make_shared<JSONFileUserDefaults>(
        JSONFileUserDefaults::standardFile(AppIdentity::bundleIdentifier));
    // The journal follows the report consent before its launch line.
    Diagnostics::journal().setRecordingEnabled(Diagnostics::reportConsent(*userDefaults_));
    Diagnostics::journal().markLaunch(std::string(AppIdentity::productName) + " " ZANDUREX_VERSION " запущен");
    resolveInterfaceLanguage(*userDefaults_);
    core_ = std::make_unique<CoreStack>();
    core_->systemEvents().start();
    menuBar_ = std::make_unique<MenuBarController>(quit);
    hangWatchdog_.start();
}

} // namespace zandurex
