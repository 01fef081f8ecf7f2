#pragma once
// One QGuiApplication per test binary, for tests of the platform layer that
// need the display (clipboard, windows). Make it before any event loop runs.
#include <QGuiApplication>

namespace zandurex::test {

inline QGuiApplication& guiApplication() {
    static int argc = 1;
    static char name[] = "platform-gui-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return application;
}

} // namespace zandurex::test
