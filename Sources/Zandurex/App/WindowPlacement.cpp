#include "App/WindowPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace zandurex {

QScreen* WindowPlacement::activeScreen() {
  const QPoint pointer = QCursor::pos();
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->geometry().contains(pointer)) return screen;
  }
  return QGuiApplication::primaryScreen();
}

}  // namespace zandurex
