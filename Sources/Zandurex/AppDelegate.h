#pragma once

#include <memory>

#include "App/CoreStack.h"
#include "MenuBarController.h"
#include "concurrency/QtMainQueue.h"
#include "diagnostics/HangWatchdog.h"
#include "process/TerminationSignals.h"

namespace zandurex {

// The composition root: at launch it connects the system log, writes the
// launch line and builds what the process runs on, and keeps it until the
// event loop ends. Main thread; needs a QApplication.
class AppDelegate {
public:
    AppDelegate();

private:
    TerminationSignals terminationSignals_;
    MenuBarController menuBar_;
    std::unique_ptr<CoreStack> core_;
    QtMainQueue mainQueue_;
    HangWatchdog hangWatchdog_; // last: the first to stop at termination
};

} // namespace zandurex
