#include "desktop/ScreenLayout.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace zandurex {

namespace {

HUDRect rectOf(const QRect& rect) {
  return {double(rect.x()), double(rect.y()), double(rect.width()), double(rect.height())};
}

}  // namespace

ScreenLayout::ScreenLayout() {
  QScreen* primary = QGuiApplication::primaryScreen();
  if (primary != nullptr) primaryHeight_ = primary->geometry().height() + primary->geometry().y();
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen == primary) mainIndex_ = screens_.size();
    screens_.push_back({fromDesktop(rectOf(screen->geometry())), fromDesktop(rectOf(screen->availableGeometry()))});
    qtScreens_.push_back(screen);
  }
}

HUDPoint ScreenLayout::pointer() const {
  const QPoint position = QCursor::pos();
  return HUDPoint{double(position.x()), double(position.y())}.flipped(primaryHeight_);
}

}  // namespace zandurex
