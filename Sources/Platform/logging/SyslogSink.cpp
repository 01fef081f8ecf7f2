#include "logging/SyslogSink.h"

#include <syslog.h>

#include <string>

namespace zandurex {

namespace {

int priority(LogLevel level) {
    switch (level) {
    case LogLevel::debug: return LOG_DEBUG;
    case LogLevel::info: return LOG_INFO;
    case LogLevel::notice: return LOG_NOTICE;
    case LogLevel::warning: return LOG_WARNING;
    case LogLevel::error: return LOG_ERR;
    }
    return LOG_NOTICE;
}

} // namespace

SystemLog::Sink SyslogSink::open(std::string_view identifier) {
    // openlog keeps the pointer, so the text must live as long as the process.
    static std::string openedIdentifier;
    openedIdentifier = identifier;
    openlog(openedIdentifier.c_str(), LOG_PID, LOG_USER);
    return [](std::string_view category, LogLevel level, std::string_view message) {
        syslog(priority(level), "[%.*s] %.*s", static_cast<int>(category.size()), category.data(),
               static_cast<int>(message.size()), message.data());
    };
}

} // namespace zandurex
