#include "HUD/PromptPopupWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "hotkeys/ShortcutLabel.h"
#include "localization/Localization.h"

namespace zandurex {

namespace {

QString text(std::string_view key) { return QString::fromStdString(L(key)); }

constexpr double kBelowCaret = 8;

}  // namespace

PromptPopupWindow::PromptPopupWindow(std::function<bool()> canShow)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      canShow_(std::move(canShow)) {
  if (!canShow_) canShow_ = [] { return QGuiApplication::primaryScreen() != nullptr; };
}

void PromptPopupWindow::build() {
  setWindowTitle(text("promptPopup.windowTitle"));
  resize(420, 180);
  setMinimumSize(280, 120);
  editor_ = new QPlainTextEdit(this);
  editor_->setFont(QFont(editor_->font().family(), 14));
  editor_->installEventFilter(this);
  pasteButton_ = new QToolButton(this);
  pasteButton_->setIcon(QIcon(":/icons/prompt-paste.svg"));
  pasteButton_->setToolTip(text("promptPopup.pasteFromClipboard"));
  pasteButton_->setAccessibleName(pasteButton_->toolTip());
  pasteButton_->setAutoRaise(true);
  // Judged once, when the popup is built.
  pasteButton_->setEnabled(!QApplication::clipboard()->text().isEmpty());
  connect(pasteButton_, &QToolButton::clicked, editor_, &QPlainTextEdit::paste);

  const std::string hintFormat = L("promptPopup.hint");
  QString hint = QString::fromStdString(hintFormat)
                     .arg(QString::fromStdString(ShortcutLabel::text({ShortcutLabel::Part::control, ShortcutLabel::Part::enter})),
                          QString::fromStdString(ShortcutLabel::text({ShortcutLabel::Part::escape})));
  auto* hintLabel = new QLabel(hint, this);
  QFont small = hintLabel->font();
  small.setPointSize(9);
  hintLabel->setFont(small);
  hintLabel->setForegroundRole(QPalette::PlaceholderText);
  auto* cancelButton = new QPushButton(text("promptPopup.cancel"), this);
  auto* sendButton = new QPushButton(text("promptPopup.send"), this);
  connect(cancelButton, &QPushButton::clicked, this, [this] { resolve(std::nullopt); });
  connect(sendButton, &QPushButton::clicked, this, [this] { resolve(editor_->toPlainText().toStdString()); });

  auto* top = new QHBoxLayout;
  top->addWidget(pasteButton_);
  top->addStretch();
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(8);
  bottom->addWidget(hintLabel);
  bottom->addStretch();
  bottom->addWidget(cancelButton);
  bottom->addWidget(sendButton);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 8, 12, 12);
  column->addLayout(top);
  column->addWidget(editor_, 1);
  column->addSpacing(6);
  column->addLayout(bottom);
}

void PromptPopupWindow::present(const std::string& initialText, Answer done) {
  if (resolved_ || !canShow_()) {
    resolved_ = true;
    done(std::nullopt);
    return;
  }
  done_ = std::move(done);
  if (editor_ == nullptr) build();
  editor_->setPlainText(QString::fromStdString(initialText));
  editor_->moveCursor(QTextCursor::End);
  place();
  show();
  raise();
  activateWindow();
  editor_->setFocus();
}

void PromptPopupWindow::place() {
  if (const auto caret = caretBounds ? caretBounds() : std::nullopt) {
    move(int(std::lround(caret->x)), int(std::lround(caret->maxY() + kBelowCaret)));
    return;
  }
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    move(available.center() - QPoint(width() / 2, height() / 2));
  }
}

void PromptPopupWindow::resolve(std::optional<std::string> result) {
  if (resolved_) return;
  resolved_ = true;
  hide();
  if (done_) std::exchange(done_, nullptr)(std::move(result));
}

void PromptPopupWindow::closeEvent(QCloseEvent* event) {
  resolve(std::nullopt);
  event->accept();
}

bool PromptPopupWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
      resolve(editor_->toPlainText().toStdString());
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      resolve(std::nullopt);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zandurex
