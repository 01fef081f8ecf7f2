#pragma once

#include <filesystem>

#include "hotkeys/DocumentFile.h"

namespace zandurex {

// A document in a local folder, replaced through AtomicFile; an unusable one
// is renamed to "<name>.<UTC stamp>.unreadable" beside it.
class LocalDocumentFile final : public DocumentFile {
 public:
  explicit LocalDocumentFile(std::filesystem::path file) : file_(std::move(file)) {}

  std::optional<std::string> read() const override;
  bool exists() const override;
  std::optional<std::string> replace(std::string_view contents) override;
  std::optional<std::string> moveAside() override;

 private:
  std::filesystem::path file_;
};

}  // namespace zandurex
