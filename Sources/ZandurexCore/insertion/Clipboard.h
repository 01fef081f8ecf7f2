#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zandurex {

// A copy of everything the clipboard held; opaque, and only the clipboard
// that made it can write it back.
class ClipboardSnapshot {
 public:
  virtual ~ClipboardSnapshot() = default;
};

// The user's clipboard as the paste road needs it. Main thread only.
class Clipboard {
 public:
  virtual ~Clipboard() = default;

  // Moves with every write, by any application.
  virtual std::int64_t changeCount() const = 0;
  // Every format of the current content, as bytes.
  virtual std::shared_ptr<const ClipboardSnapshot> snapshot() = 0;
  // Replaces the content with the text, marked so that clipboard history
  // tools skip it.
  virtual void writeTransient(const std::string& text) = 0;
  // Replaces the content with the snapshot; a snapshot of another clipboard
  // changes nothing.
  virtual void restore(const ClipboardSnapshot& snapshot) = 0;
};

}  // namespace zandurex
