#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

#include <functional>

namespace zandurex {

// The application's item in the tray: its icon and the menu that opens from
// it. With no tray host running yet the icon waits and docks once one appears.
// Main thread.
class MenuBarController {
public:
    // onQuit runs when the user picks the quit item.
    explicit MenuBarController(std::function<void()> onQuit);

private:
    QMenu menu_;                  // before statusItem_, which shows it
    QSystemTrayIcon statusItem_;
};

} // namespace zandurex
