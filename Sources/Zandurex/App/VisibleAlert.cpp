#include "App/VisibleAlert.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "App/WindowPlacement.h"
#include "app/AlertPlacement.h"

namespace zandurex {

SystemCapabilities VisibleAlert::liveCapabilities() {
  SystemCapabilities capabilities;
  capabilities.canFloatAboveOtherApps = QGuiApplication::platformName() == QStringLiteral("xcb");
  return capabilities;
}

bool VisibleAlert::prepare(QMessageBox& alert, const SystemCapabilities& capabilities) {
  if (capabilities.presentation(OverlaySurface::wordLookup) == OverlayPresentation::trayOnly) return false;
  alert.adjustSize();
  alert.setWindowFlag(Qt::WindowStaysOnTopHint, capabilities.canFloatAboveOtherApps);
  if (QScreen* screen = WindowPlacement::activeScreen()) {
    const QRect frame = screen->availableGeometry();
    const auto origin = AlertPlacement::centeredOrigin(
        alert.width(), alert.height(), {double(frame.x()), double(frame.y()), double(frame.width()), double(frame.height())});
    alert.move(static_cast<int>(origin.x), static_cast<int>(origin.y));
  }
  alert.activateWindow();
  alert.raise();
  return true;
}

}  // namespace zandurex
