#pragma once
// A small red PNG image, the non-text clipboard content of the clipboard tests.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace zandurex::test {

inline QByteArray pngSample() {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace zandurex::test
