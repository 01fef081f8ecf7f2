#include "desktop/WindowReturn.h"

#include <QGuiApplication>
#include <QWidget>

namespace zandurex {

void WindowReturn::bringBack(QWidget& window) {
  if (!window.isVisible()) return;
  if (QGuiApplication::applicationState() == Qt::ApplicationActive && window.isActiveWindow()) return;
  // Raised first, so the window manager gives the focus to a window on top.
  window.raise();
  window.activateWindow();
}

}  // namespace zandurex
