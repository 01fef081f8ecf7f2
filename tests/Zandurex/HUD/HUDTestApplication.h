#pragma once
// The Qt application of the panel tests, on the display tools/test-env
// started, and a loop runner for waiting on it. The application is never
// destroyed: its exit routines would run while other threads of the panel's
// services may still be finishing.
#include <QApplication>
#include <QDeadlineTimer>
#include <chrono>
#include <functional>
#include <thread>

namespace zandurex::test {

inline QApplication& hudApplication() {
  static int argc = 1;
  static char name[] = "hud-test";
  static char* argv[] = {name, nullptr};
  static QApplication* const application = new QApplication(argc, argv);
  return *application;
}

// Processes events until the condition holds or the time is up; answers the
// condition.
inline bool runEventsUntil(const std::function<bool()>& holds, std::chrono::milliseconds limit) {
  const QDeadlineTimer deadline(limit);
  while (!holds()) {
    if (deadline.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

inline void runEventsFor(std::chrono::milliseconds span) {
  runEventsUntil([] { return false; }, span);
}

}  // namespace zandurex::test
