#include "App/CoreStack.h"

#include "App/ModelStack.h"
#include "app/AppIdentity.h"
#include "journal/Diagnostics.h"
#include "service/RecoveryJournalLine.h"

namespace zandurex {

CoreStack::CoreStack(const std::filesystem::path& resourcesFolder, UserDefaults& defaults)
    : systemEvents_(systemEventSource_, [](std::string line) { Diagnostics::journal().log(std::move(line)); }),
      serviceHealth_(
          ServiceHealth::defaultClock(),
          [](const ServiceRecovery& recovery) { Diagnostics::journal().log(recoveryJournalLine(recovery)); }),
      models_(std::make_unique<ModelStack>(serviceHealth_, defaults)),
      termPresetStore_(resourcesFolder / "TermPresets",
                       AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier) / "term-presets") {}

CoreStack::~CoreStack() = default;

std::vector<DownloadResource> CoreStack::downloadResources() { return ModelStack::downloadResources(); }

DownloadDriverTable CoreStack::downloadDrivers() { return models_->downloadDrivers(); }

} // namespace zandurex
