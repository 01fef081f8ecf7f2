#pragma once

#include "MenuBarController.h"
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
};

} // namespace zandurex
