#include "AppDelegate.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <string>

#include "app/AppIdentity.h"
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

} // namespace

AppDelegate::AppDelegate() : terminationSignals_([](int) { quit(); }), menuBar_(quit) {
    SystemLog::install(SyslogSink::open(AppIdentity::bundleIdentifier));
    writeLaunchLine();
}

} // namespace zandurex
