#include "HUD/HUDButtons.h"

#include <QToolButton>

namespace zandurex {

QToolButton* roundButton(QWidget* parent, int size) {
  auto* button = new QToolButton(parent);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(size, size);
  button->setStyleSheet("QToolButton { color: rgba(255,255,255,190); border: none; font-weight: 600; }");
  return button;
}

}  // namespace zandurex
