#include "AppDelegate.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/AppIdentity.h"
#include "defaults/JSONFileUserDefaults.h"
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

} // namespace

AppDelegate::AppDelegate() : terminationSignals_([](int) { quit(); }) {
    SystemLog::install(SyslogSink::open(AppIdentity::bundleIdentifier));
    writeLaunchLine();
    userDefaults_ = std::make_shared<JSONFileUserDefaults>(
        JSONFileUserDefaults::standardFile(AppIdentity::bundleIdentifier));
    resolveInterfaceLanguage(*userDefaults_);
    menuBar_ = std::make_unique<MenuBarController>(quit);
}

} // namespace zandurex
