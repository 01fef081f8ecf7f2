#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

#include <functional>

#include "settings/ObserverToken.h"

namespace zandurex {

// The application's item in the tray: its icon and the menu that opens from
// it. With no tray host running yet the icon waits and docks once one appears.
// Its texts follow the interface language. Main thread.
class MenuBarController {
public:
    // onQuit runs when the user picks the quit item.
    explicit MenuBarController(std::function<void()> onQuit);

private:
    void retitle();

    QMenu menu_;                  // before statusItem_, which shows it
    QSystemTrayIcon statusItem_;
    QAction* quitItem_ = nullptr;  // owned by menu_
    ObserverToken languageChanges_;
};

} // namespace zandurex
