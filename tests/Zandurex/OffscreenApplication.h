#pragma once

#include <QApplication>

namespace zandurex::test {

// The one QApplication of a test binary, on the offscreen platform: no
// display needed. Never destroyed: its font caches stay reachable, and no
// widget outlives it at exit.
inline QApplication& offscreenApplication() {
  static int argc = 1;
  static char name[] = "zandurex-app-test";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* const app = new QApplication(argc, argv);
  return *app;
}

}  // namespace zandurex::test
