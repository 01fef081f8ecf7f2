// A Qt window with one focused line edit, on the accessibility bus. Writes
// "ready" to stderr once focused, then "text:<content>" after every change.
// With the argument "menu" the line edit sits under a menu bar whose Edit
// menu lists "Paste Special" (Ctrl+Shift+V) before "Paste" (Ctrl+V);
// pressing an item writes "menu:<label>" and pastes into the line edit.
// Further arguments: the first text, and the caret (or "start-end", a
// selection) in UTF-16 units, as Qt counts them.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

void report(const QString& line) {
  std::fprintf(stderr, "%s\n", line.toUtf8().constData());
  std::fflush(stderr);
}

void addPasteItem(QMenu* menu, QLineEdit* field, const QString& label, const QKeySequence& keys) {
  QAction* item = menu->addAction(label);
  item->setShortcut(keys);
  QObject::connect(item, &QAction::triggered, field, [field, label] {
    report("menu:" + label);
    field->paste();
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Without a screen reader Qt joins the accessibility bus only when asked.
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  QApplication application(argc, argv);
  QMainWindow window;
  auto* field = new QLineEdit;
  window.setCentralWidget(field);
  window.setWindowTitle("qt text field");
  window.resize(300, 80);
  window.move(40, 40);
  if (argc > 1 && std::strcmp(argv[1], "menu") == 0) {
    QMenu* edit = window.menuBar()->addMenu("Edit");
    addPasteItem(edit, field, "Paste Special", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    addPasteItem(edit, field, "Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
  }
  if (argc > 2) field->setText(QString::fromUtf8(argv[2]));
  const QStringList place = QString(argc > 3 ? argv[3] : "").split('-');
  QObject::connect(field, &QLineEdit::textChanged, [](const QString& text) { report("text:" + text); });
  window.show();
  QTimer::singleShot(300, [&window, field, place] {
    // Without a window manager nobody hands out the focus: take it.
    window.activateWindow();
    field->setFocus();
    if (place.size() == 2) {
      field->setSelection(place[0].toInt(), place[1].toInt() - place[0].toInt());
    } else if (!place[0].isEmpty()) {
      field->setCursorPosition(place[0].toInt());
    }
    report("ready");
  });
  return application.exec();
}
