#include "journal/Diagnostics.h"

#include "app/AppIdentity.h"

namespace zandurex {

const std::filesystem::path& Diagnostics::fileURL() {
  static const std::filesystem::path file =
      AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier) / "zandurex.log";
  return file;
}

DiagnosticJournal& Diagnostics::journal() {
  // Never destroyed: threads may write to it until the very end.
  static DiagnosticJournal* const shared = new DiagnosticJournal(fileURL(), DiagnosticJournal::Start::undecided);
  return *shared;
}

bool Diagnostics::reportConsent(const UserDefaults& defaults) {
  const auto stored = defaults.value("privacy.dictationReportEnabled");
  return stored && stored->boolean().value_or(false);
}

}  // namespace zandurex
