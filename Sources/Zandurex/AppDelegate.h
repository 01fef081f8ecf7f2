#pragma once

#include "Audio/AudioServices.h"
#include "MenuBarController.h"
#include "concurrency/QtMainQueue.h"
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
    QtMainQueue mainQueue_;
    AudioServices audio_{mainQueue_};
};

} // namespace zandurex
