#pragma once

#include <QObject>

#include <functional>

#include "insertion/Clipboard.h"

class QClipboard;

namespace zandurex {

// The X11 CLIPBOARD selection through Qt. Main thread only. The change count
// moves on every change Qt reports for the selection: our own writes and,
// once the event loop has run, those of other clients.
class SystemClipboard final : public QObject, public Clipboard {
 public:
  // The marker type that asks clipboard history tools to skip an entry,
  // written beside every transient text.
  static constexpr const char* kTransientType = "org.nspasteboard.TransientType";

  explicit SystemClipboard(QObject* parent = nullptr);

  std::int64_t changeCount() const override { return changeCount_; }
  std::shared_ptr<const ClipboardSnapshot> snapshot() override;
  void writeTransient(const std::string& text) override;
  void restore(const ClipboardSnapshot& snapshot) override;

  // Offers a text that is made only when another application asks for it:
  // an empty one, marked transient. `requested` runs on the main thread at
  // every request.
  void writeOnDemand(std::function<void()> requested);

 private:
  QClipboard* clipboard_;
  std::int64_t changeCount_ = 0;
};

}  // namespace zandurex
