#include "MenuBarController.h"

#include <QCursor>
#include <QIcon>

#include <utility>

#include "localization/Localization.h"

namespace zandurex {

MenuBarController::MenuBarController(std::function<void()> onQuit) {
    quitItem_ = menu_.addAction(QString(), std::move(onQuit));
    retitle();
    languageChanges_ = Localization::observeDidChange([this](const AppLanguage&) { retitle(); });
    statusItem_.setIcon(QIcon(QStringLiteral(":/icons/zandurex-tray.svg")));
    statusItem_.setToolTip(QStringLiteral("Zandurex"));
    statusItem_.setContextMenu(&menu_);
    // A left click opens the menu too, as the status item does elsewhere.
    QObject::connect(&statusItem_, &QSystemTrayIcon::activated, &menu_, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) menu_.popup(QCursor::pos());
    });
    statusItem_.show();
}

void MenuBarController::retitle() { quitItem_->setText(QString::fromStdString(L("menu.quit"))); }

} // namespace zandurex
