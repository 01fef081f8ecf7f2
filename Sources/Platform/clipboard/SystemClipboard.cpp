#include "clipboard/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>
#include <vector>

namespace zandurex {

namespace {

// Every format of the content as bytes, in the order the owner offers them.
struct Items final : ClipboardSnapshot {
  std::vector<std::pair<QString, QByteArray>> formats;
};

// An empty text whose requests are told: Qt asks it for the bytes only when
// another client reads the selection.
class OnDemandText final : public QMimeData {
 public:
  explicit OnDemandText(std::function<void()> requested) : requested_(std::move(requested)) {}

  QStringList formats() const override { return {"text/plain", SystemClipboard::kTransientType}; }
  bool hasFormat(const QString& format) const override { return formats().contains(format); }

 protected:
  QVariant retrieveData(const QString& format, QMetaType) const override {
    if (format.startsWith("text/plain")) requested_();
    return QByteArray("");
  }

 private:
  std::function<void()> requested_;
};

}  // namespace

SystemClipboard::SystemClipboard(QObject* parent) : QObject(parent), clipboard_(QGuiApplication::clipboard()) {
  connect(clipboard_, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
    if (mode == QClipboard::Clipboard) ++changeCount_;
  });
}

std::shared_ptr<const ClipboardSnapshot> SystemClipboard::snapshot() {
  auto items = std::make_shared<Items>();
  if (const QMimeData* data = clipboard_->mimeData(QClipboard::Clipboard)) {
    for (const QString& format : data->formats()) {
      // A format whose data cannot be produced now is dropped.
      const QByteArray bytes = data->data(format);
      if (!bytes.isNull()) items->formats.emplace_back(format, bytes);
    }
  }
  return items;
}

void SystemClipboard::writeTransient(const std::string& text) {
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(text));
  data->setData(kTransientType, QByteArray(""));
  data->setData("x-kde-passwordManagerHint", QByteArray("secret"));
  clipboard_->setMimeData(data, QClipboard::Clipboard);
}

void SystemClipboard::restore(const ClipboardSnapshot& snapshot) {
  const auto* items = dynamic_cast<const Items*>(&snapshot);
  if (items == nullptr) return;
  if (items->formats.empty()) {
    clipboard_->clear(QClipboard::Clipboard);
    return;
  }
  auto* data = new QMimeData;
  for (const auto& [format, bytes] : items->formats) data->setData(format, bytes);
  clipboard_->setMimeData(data, QClipboard::Clipboard);
}

void SystemClipboard::writeOnDemand(std::function<void()> requested) {
  clipboard_->setMimeData(new OnDemandText(std::move(requested)), QClipboard::Clipboard);
}

}  // namespace zandurex
