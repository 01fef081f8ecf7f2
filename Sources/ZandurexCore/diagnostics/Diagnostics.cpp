#include "diagnostics/Diagnostics.h"

#include "app/AppIdentity.h"
#include "app/StoredDefaults.h"

namespace zandurex {

const std::filesystem::path& Diagnostics::fileURL() {
  static const std::filesystem::path file =
      AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier) / "zandurex.log";
  return file;
}

DiagnosticJournal& Diagnostics::journal() {
  // Never destroyed: threads may write to it until the very end.
  static DiagnosticJournal* const shared = [] {
    const auto consent =
        StoredDefaults::value(StoredDefaults::file(AppIdentity::bundleIdentifier), "privacy.dictationReportEnabled");
    const bool enabled = consent && consent->boolean().value_or(false);
    return new DiagnosticJournal(fileURL(), enabled);
  }();
  return *shared;
}

}  // namespace zandurex
