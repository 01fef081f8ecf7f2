#pragma once

#include <QStringList>

namespace zandurex {

class AppDelegate;

// Builds the application in one synchronous pass on the main thread, in a
// fixed order; a step uses only what earlier steps built. Nothing waits for
// the network: long work is started as a task and the launch goes on.
class LaunchSequence {
 public:
  static void run(AppDelegate& app, const QStringList& arguments);

 private:
  // A newer recogniser revision is offered a few seconds after the launch,
  // never while the program is quitting or something is recording.
  static void askAboutRecognitionModelUpdate(AppDelegate& app);
};

}  // namespace zandurex
