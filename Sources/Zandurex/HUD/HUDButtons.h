#pragma once

class QToolButton;
class QWidget;

namespace zandurex {

// A small borderless button of the panel's row that never takes the focus.
QToolButton* roundButton(QWidget* parent, int size);

}  // namespace zandurex
