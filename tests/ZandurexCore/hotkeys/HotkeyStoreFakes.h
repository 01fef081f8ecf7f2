#pragma once
// An in-memory bindings file and older settings that record what the store
// does with them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hotkeys/HotkeyBindingsStore.h"

namespace zandurex::test {

// The document in memory, with what happened to it.
struct MemoryDocument {
  std::optional<std::string> contents;
  std::vector<std::string> keptAside;
  int writes = 0;
  bool failsMoveAside = false;
};

class MemoryDocumentFile final : public DocumentFile {
 public:
  explicit MemoryDocumentFile(std::shared_ptr<MemoryDocument> document) : document_(std::move(document)) {}
  std::optional<std::string> read() const override { return document_->contents; }
  bool exists() const override { return document_->contents.has_value(); }
  std::optional<std::string> replace(std::string_view contents) override {
    document_->contents = std::string(contents);
    ++document_->writes;
    return std::nullopt;
  }
  std::optional<std::string> moveAside() override {
    if (document_->failsMoveAside) return "read-only folder";
    document_->keptAside.push_back(*document_->contents);
    document_->contents.reset();
    return std::nullopt;
  }

 private:
  std::shared_ptr<MemoryDocument> document_;
};

// The older settings: records each mirror and whether the store said it was
// mirroring meanwhile.
class RecordingHomes final : public LegacyHotkeyHomes {
 public:
  HotkeyBindings::Legacy legacy;
  std::optional<std::string> undoKind;
  std::vector<HotkeyBindings::Legacy> mirrored;
  std::vector<bool> mirroringFlags;
  const HotkeyBindingsStore* store = nullptr;

  HotkeyBindings::Legacy legacyHotkeys() const override { return legacy; }
  HotkeyBindings::ConflictInput hotkeyConflictInput() const override {
    HotkeyBindings::ConflictInput input;
    input.context.undoKind = undoKind;
    return input;
  }
  void mirrorHotkeys(const HotkeyBindings::Legacy& value) override {
    mirrored.push_back(value);
    if (value.undo.kind) undoKind = value.undo.kind;
    if (store) mirroringFlags.push_back(store->isMirroring());
  }
};

}  // namespace zandurex::test
