// A Qt window with one focused line edit, on the accessibility bus. Writes
// "ready" to stderr once focused, then "text:<content>" after every change.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
  // Without a screen reader Qt joins the accessibility bus only when asked.
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  QApplication application(argc, argv);
  QLineEdit field;
  field.setWindowTitle("qt text field");
  field.resize(300, 40);
  field.move(40, 40);
  QObject::connect(&field, &QLineEdit::textChanged, [](const QString& text) {
    std::fprintf(stderr, "text:%s\n", text.toUtf8().constData());
    std::fflush(stderr);
  });
  field.show();
  QTimer::singleShot(300, [&field] {
    // Without a window manager nobody hands out the focus: take it.
    field.activateWindow();
    field.setFocus();
    std::fprintf(stderr, "ready\n");
    std::fflush(stderr);
  });
  return application.exec();
}
