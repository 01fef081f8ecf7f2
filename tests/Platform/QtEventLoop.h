#pragma once
// The Qt event loop for tests of the platform layer: one QCoreApplication per
// test binary (no display needed), driven by the test on the main thread.
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>
#include <functional>
#include <thread>

namespace zandurex::test {

inline QCoreApplication& coreApplication() {
    // A test that needs a display made its QGuiApplication first: use that one.
    if (QCoreApplication* existing = QCoreApplication::instance()) return *existing;
    static int argc = 1;
    static char name[] = "platform-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// Processes events until the condition holds or the time is up; answers the
// condition.
inline bool runEventsUntil(const std::function<bool()>& holds, std::chrono::milliseconds limit) {
    coreApplication();
    const QDeadlineTimer deadline(limit);
    while (!holds()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Processes events for the whole duration.
inline void runEventsFor(std::chrono::milliseconds duration) {
    runEventsUntil([] { return false; }, duration);
}

} // namespace zandurex::test
