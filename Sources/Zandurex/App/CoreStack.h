#pragma once

#include <filesystem>

#include <memory>
#include <vector>

#include "App/TermPresetStore.h"
#include "downloads/DownloadDriver.h"
#include "downloads/DownloadResource.h"
#include "diagnostics/SystemEventTrail.h"
#include "events/LinuxSystemEvents.h"
#include "service/ServiceHealth.h"
#include "settings/UserDefaults.h"
#include "settings/values/TranslationTarget.h"

namespace zandurex {

class AppearanceStore;
class DownloadManager;
class MainQueue;
class ModelStack;

// The services that later stacks share, once per process: the health record
// every guarded service call uses, the system-event trail, the speech models
// and the term presets. Built on the main thread after the journal follows the report
// consent; the trail is started by the launch, not here.
class CoreStack {
public:
    // Built-in term presets are read from "TermPresets" in `resourcesFolder`;
    // the user's own live in "term-presets" in the application-support folder.
    // `defaults` are the application's own, kept for the life of the process.
    CoreStack(const std::filesystem::path& resourcesFolder, UserDefaults& defaults);
    ~CoreStack();

    ServiceHealth& serviceHealth() { return serviceHealth_; }
    SystemEventTrail& systemEvents() { return systemEvents_; }
    const TermPresetStore& termPresetStore() const { return termPresetStore_; }
    ModelStack& models() { return *models_; }

    // Puts the shared recogniser on the store's dictation engine now and after
    // every change, each time in a task on `mainQueue`; a change that arrives
    // once the stack is gone is dropped. Replaces the store's engine callback.
    // `mainQueue` outlives the store.
    void synchronizeRecognitionEngine(AppearanceStore& store, MainQueue& mainQueue);

    // What the download manager is created with.
    static std::vector<DownloadResource> downloadResources();
    DownloadDriverTable downloadDrivers();
    // Starts checking, one after another, which of the manager's resources
    // that are worth it for the user's recognition languages are installed;
    // returns at once. Nothing is fetched.
    static void refreshWorthChecking(DownloadManager& downloads, const std::vector<TranslationTarget>& sourceLanguages);

private:
    LinuxSystemEvents systemEventSource_; // before the trail, which uses it
    SystemEventTrail systemEvents_;
    ServiceHealth serviceHealth_;
    // After the health its checks record in. Kept apart: the engine's headers
    // and the application's network and settings headers clash.
    std::unique_ptr<ModelStack> models_;
    TermPresetStore termPresetStore_;
    // Tasks the stack hands out hold this weakly, to find out whether it still lives.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

} // namespace zandurex
