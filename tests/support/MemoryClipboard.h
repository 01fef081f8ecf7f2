#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "insertion/Clipboard.h"

namespace zandurex {

// A clipboard holding one text; every write moves the count.
class MemoryClipboard final : public Clipboard {
 public:
  struct Snapshot final : ClipboardSnapshot {
    std::string content;
  };

  std::int64_t changeCount() const override { return count_; }
  std::shared_ptr<const ClipboardSnapshot> snapshot() override {
    auto snapshot = std::make_shared<Snapshot>();
    snapshot->content = content_;
    return snapshot;
  }
  void writeTransient(const std::string& text) override { write(text); }
  void restore(const ClipboardSnapshot& snapshot) override {
    if (const auto* own = dynamic_cast<const Snapshot*>(&snapshot)) write(own->content);
  }
  void write(const std::string& text) {
    content_ = text;
    ++count_;
  }
  const std::string& content() const { return content_; }

 private:
  std::string content_;
  std::int64_t count_ = 0;
};

}  // namespace zandurex
