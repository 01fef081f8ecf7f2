#include "App/CoreStack.h"

#include <utility>

#include "App/ModelStack.h"
#include "app/AppIdentity.h"
#include "concurrency/MainQueue.h"
#include "downloads/DownloadManager.h"
#include "journal/Diagnostics.h"
#include "service/RecoveryJournalLine.h"
#include "settings/AppearanceStore.h"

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

void CoreStack::synchronizeRecognitionEngine(AppearanceStore& store, MainQueue& mainQueue) {
    auto follow = [&mainQueue, &recognizer = models_->sharedRecognizer(),
                   alive = std::weak_ptr<const bool>(alive_)](DictationEngine engine) {
        mainQueue.post([&recognizer, alive, engine] {
            if (alive.lock()) recognizer.setEngine(engine);
        });
    };
    follow(store.dictationEngine());
    store.onDictationEngineChange = std::move(follow);
}

std::vector<DownloadResource> CoreStack::downloadResources() { return ModelStack::downloadResources(); }

DownloadDriverTable CoreStack::downloadDrivers() { return models_->downloadDrivers(); }

void CoreStack::refreshWorthChecking(DownloadManager& downloads, const std::vector<TranslationTarget>& sourceLanguages) {
    std::vector<std::string> codes;
    for (const TranslationTarget language : sourceLanguages) codes.emplace_back(code(language));
    // No recogniser of the system offers languages here, so no speech asset
    // is left out as one the user does not speak.
    downloads.refresh(DownloadResource::worthChecking(downloads.resources(), codes, {}));
}

} // namespace zandurex
