#pragma once

#include <memory>

#include "App/CoreStack.h"
#include "Audio/AudioServices.h"
#include "MenuBarController.h"
#include "concurrency/QtMainQueue.h"
#include "diagnostics/HangWatchdog.h"
#include "process/TerminationSignals.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// The composition root: at launch it connects the system log, writes the
// launch line and builds what the process runs on, and keeps it until the
// event loop ends. Main thread; needs a QApplication.
class AppDelegate {
public:
    AppDelegate();

private:
    TerminationSignals terminationSignals_;
    // The one instance over the defaults file: every store of the process
    // reads and writes through it.
    std::shared_ptr<UserDefaults> userDefaults_;
    std::unique_ptr<MenuBarController> menuBar_;  // built once the interface language is known
    std::unique_ptr<CoreStack> core_;
    QtMainQueue mainQueue_;
    AudioServices audio_{mainQueue_};
    HangWatchdog hangWatchdog_; // last: the first to stop at termination
};

} // namespace zandurex
