#include <QApplication>

#include "AppDelegate.h"
#include "app/AppIdentity.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(zandurex::AppIdentity::productName));
    QApplication::setApplicationVersion(QStringLiteral(ZANDUREX_VERSION));
    // A tray application: no window's closing ends it, only the quit item or a signal.
    QApplication::setQuitOnLastWindowClosed(false);
    zandurex::AppDelegate delegate;
    return QApplication::exec();
}
