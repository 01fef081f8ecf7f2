#include "MenuBarController.h"

#include <QCursor>
#include <QIcon>

#include <utility>

namespace zandurex {

MenuBarController::MenuBarController(std::function<void()> onQuit) {
    menu_.addAction(QStringLiteral("Quit"), std::move(onQuit));
    statusItem_.setIcon(QIcon(QStringLiteral(":/icons/zandurex-tray.svg")));
    statusItem_.setToolTip(QStringLiteral("Zandurex"));
    statusItem_.setContextMenu(&menu_);
    // A left click opens the menu too, as the status item does elsewhere.
    QObject::connect(&statusItem_, &QSystemTrayIcon::activated, &menu_, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) menu_.popup(QCursor::pos());
    });
    statusItem_.show();
}

} // namespace zandurex
