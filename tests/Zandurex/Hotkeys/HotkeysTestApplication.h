#pragma once
// The Qt application of the hotkey view tests on the display tools/test-env
// started. It is never destroyed: Qt's exit routines must not run after the
// test's static objects are gone.
#include <QApplication>

namespace zandurex::test {

inline QApplication& hotkeysApplication() {
  static int argc = 1;
  static char name[] = "hotkeys-test";
  static char* argv[] = {name, nullptr};
  static QApplication* const application = new QApplication(argc, argv);
  return *application;
}

}  // namespace zandurex::test
