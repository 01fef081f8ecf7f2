#pragma once

#include <filesystem>

#include "journal/DiagnosticJournal.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// The process's one journal, made at its first use from any thread and kept
// until the process ends.
class Diagnostics {
 public:
  Diagnostics() = delete;

  // <application-support folder>/zandurex.log
  static const std::filesystem::path& fileURL();
  // Records nothing, and leaves an old file alone, until the launch switches
  // it by the report consent with setRecordingEnabled.
  static DiagnosticJournal& journal();
  // The user's consent to problem reports ("privacy.dictationReportEnabled"):
  // false when absent or not a Boolean.
  static bool reportConsent(const UserDefaults& defaults);
};

}  // namespace zandurex
