#pragma once

#include <filesystem>

#include "diagnostics/DiagnosticJournal.h"

namespace zandurex {

// The process's one journal, made at its first use from any thread and kept
// until the process ends.
class Diagnostics {
 public:
  Diagnostics() = delete;

  // <application-support folder>/zandurex.log
  static const std::filesystem::path& fileURL();
  // Records from the start when the stored report consent
  // ("privacy.dictationReportEnabled") is true; otherwise deletes the file.
  static DiagnosticJournal& journal();
};

}  // namespace zandurex
