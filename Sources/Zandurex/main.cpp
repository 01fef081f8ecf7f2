#include <QApplication>

#include "AppDelegate.h"
#include "UI/AppVersion.h"
#include "app/AppIdentity.h"
#include "process/SingleInstance.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(zandurex::AppIdentity::productName));
  QApplication::setApplicationVersion(QString::fromUtf8(zandurex::shortVersionString()));
  // A tray application: no window's closing ends it, only the quit item or a signal.
  QApplication::setQuitOnLastWindowClosed(false);
  const QStringList arguments = QApplication::arguments().mid(1);
  // A second start hands its links to the running program and ends.
  if (zandurex::SingleInstance::forwardToRunning(arguments)) return 0;
  zandurex::AppDelegate delegate(arguments);
  // The session manager's quit ends the loop too; the delegate's teardown
  // runs when it goes out of scope.
  return QApplication::exec();
}
