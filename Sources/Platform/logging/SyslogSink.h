#pragma once

#include <string_view>

#include "logging/SystemLog.h"

namespace zandurex {

// The system log on Linux: syslog(3), which journald collects. Lines go out
// under one identifier (the bundle identifier) with the process id; syslog
// carries no category, so each message starts with it: "[core] bridge: ...".
class SyslogSink {
public:
    SyslogSink() = delete;

    // Opens the process's syslog connection under the identifier and answers
    // the sink to hand to SystemLog::install. Call once, at start-up.
    static SystemLog::Sink open(std::string_view identifier);
};

} // namespace zandurex
