#include "App/LaunchSequence.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "App/InstallationHistory.h"
#include "App/ModelStack.h"
#include "App/ReplacementsMigration.h"
#include "App/Termination.h"
#include "UI/AppVersion.h"
#include "UI/DefaultsOpeningMemory.h"
#include "AppDelegate.h"
#include "app/AppIdentity.h"
#include "app/FirstRunDefaults.h"
#include "defaults/JSONFileUserDefaults.h"
#include "desktop/WaylandSession.h"
#include "hotkeys/SystemShortcutSource.h"
#include "journal/Diagnostics.h"
#include "keyboard/XkbKeyboardAccessibility.h"
#include "locale/EnvironmentPreferredLanguages.h"
#include "localization/LanguageOverrideStore.h"
#include "localization/Localization.h"
#include "logging/SyslogSink.h"
#include "logging/SystemLog.h"
#include "permissions/DesktopPermissionsHAL.h"
#include "resources/FolderResourceBundle.h"
#include "settings/UserDefaultsStorage.h"

namespace zandurex {

namespace {

// Every launch step writes its journal lines here.
std::function<void(std::string)> journal() {
  return [](std::string line) { Diagnostics::journal().log(std::move(line)); };
}

// "запуск: 2026-12-17 08:24:26, версия 0.1.0", to the system log and stderr.
void writeLaunchLine() {
  const std::string line = "запуск: " +
                           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() +
                           ", версия " + std::string(shortVersionString());
  SystemLog::write("app", LogLevel::notice, line);
  std::fprintf(stderr, "%s\n", line.c_str());
}

std::filesystem::path resourcesFolder() {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "resources";
}

// The user's choice, else the system's languages. Resolved before any menu or
// window exists, so every text they build is looked up in this language.
AppLanguage resolveInterfaceLanguage(const UserDefaults& defaults) {
  const EnvironmentPreferredLanguages system;
  const auto language =
      AppLanguage::resolve(system.preferredLanguages(), LanguageOverrideStore::read(defaults, system));
  Localization::replaceShared(
      std::make_shared<Localization>(std::make_shared<FolderResourceBundle>(resourcesFolder()), language));
  return language;
}

std::vector<std::string> links(const QStringList& arguments) {
  std::vector<std::string> found;
  for (const auto& argument : arguments) {
    if (argument.startsWith(QStringLiteral("zandurex:"))) found.push_back(argument.toStdString());
  }
  return found;
}

// The launch has settled before the update question may show.
constexpr std::chrono::seconds updateQuestionDelay{5};

}  // namespace

void LaunchSequence::askAboutRecognitionModelUpdate(AppDelegate& app) {
  const ParakeetModelChoice& choice = app.core_->models().modelChoice();
  app.recognitionModelUpdates_.attach({
      .pendingUpdate = [&choice] { return choice.pendingUpdate(); },
      .record = [&choice](RecognitionModelUpdateAnswer answer,
                          const std::string& revision) { choice.answer(answer, revision); },
      // Dictation joins this check with its controller.
      .isBusy =
          [&app] {
            return (app.session_ && app.session_->isRunning()) ||
                   (app.meetingStack_ && app.meetingStack_->meeting().phase() != MeetingPhase::idle);
          },
  });
  app.mainQueue_.after(updateQuestionDelay, [&app] {
    if (!app.terminating_) app.recognitionModelUpdates_.askIfNeeded();
  });
}

void LaunchSequence::run(AppDelegate& app, const QStringList& arguments) {
  // Identity, the defaults and whether an earlier installation left data.
  SystemLog::install(SyslogSink::open(AppIdentity::bundleIdentifier));
  writeLaunchLine();
  const auto defaultsFile = JSONFileUserDefaults::standardFile(AppIdentity::bundleIdentifier);
  const auto supportFolder = AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier);
  const bool existingInstallation = InstallationHistory::hasExistingData(defaultsFile, supportFolder);
  app.userDefaults_ = std::make_shared<JSONFileUserDefaults>(defaultsFile);
  // Desktop shortcuts a crashed run left off come back before anything else.
  app.hotkeys_ = std::make_unique<HotkeyStack>(std::make_unique<UnavailableSystemShortcutSource>(),
                                               std::make_unique<XkbKeyboardAccessibility>(), *app.userDefaults_);

  const AppLanguage language = resolveInterfaceLanguage(*app.userDefaults_);

  // The journal follows the report consent before its launch line.
  Diagnostics::journal().setRecordingEnabled(Diagnostics::reportConsent(*app.userDefaults_));
  Diagnostics::journal().markLaunch(std::string(AppIdentity::productName) + " " + std::string(shortVersionString()) +
                                    " запущен");

  // The shared services, the preferences store and the audio side.
  app.core_ = std::make_unique<CoreStack>(resourcesFolder(), *app.userDefaults_);
  app.core_->systemEvents().start();
  app.store_ = std::make_unique<AppearanceStore>(std::make_shared<UserDefaultsStorage>(app.userDefaults_),
                                                 existingInstallation);
  app.audio_ = std::make_unique<AudioServices>(app.mainQueue_);
  // The dictation microphone is found in the background, so the first
  // dictation opens it without enumerating devices.
  app.audio_->microphones().start([&app] {
    return app.store_ ? app.store_->dictationMicrophoneUID() : std::optional<std::string>();
  });
  // The translation and local-model stacks follow the store; the shared
  // recogniser runs the engine the user chose.
  app.translation_ = std::make_unique<TranslationStack>(app.store_->translatorMode(), app.core_->serviceHealth());
  app.core_->synchronizeRecognitionEngine(*app.store_, app.mainQueue_);
  app.store_->onTranslatorModeChange = [&app](TranslatorMode mode) {
    if (app.translation_) app.translation_->setMode(mode);
    if (app.translationLanguages_) app.translationLanguages_->refresh([] {});
  };
  app.intelligence_ = std::make_shared<IntelligenceStack>(*app.store_, app.core_->serviceHealth());
  app.intelligence_->wire(*app.store_);
  app.intelligence_->assignFirstInstalledAction();
  // Every model download goes through one manager; nothing is checked or
  // fetched until someone asks.
  app.downloads_ =
      DownloadManager::create(app.mainQueue_, CoreStack::downloadResources(), app.core_->downloadDrivers());
  // Recognition waits for its models through one preparation window, shown
  // only when a model is missing; translation prepares its own through the
  // same manager.
  app.recognitionPreparation_ = std::make_unique<RecognitionPreparationWindowController>(
      app.mainQueue_, app.downloads_, journal(), &L, defaultsOpeningMemory(*app.userDefaults_));
  app.translationService_ = app.translation_->makeService(*app.downloads_);

  // What a first run seeds, and the old replacements file.
  FirstRunDefaults::seedTranslationTargets(*app.store_, language);
  FirstRunDefaults::seedSourceLanguages(*app.store_, language);
  FirstRunDefaults::seedTermPreset(*app.store_, language);
  ReplacementsMigration::migrateIntoGeneral(app.core_->termPresetStore(), supportFolder / "replacements.json",
                                            journal());

  app.windowStack_ = std::make_unique<WindowStack>(*app.store_, journal());
  app.transcriptHistory_ = std::make_shared<TranscriptHistory>();
  auto meetingStore = std::make_shared<MeetingStore>();
  app.session_ = std::make_unique<SessionController>();
  app.intelligence_->start(app.store_->styleEngineMode());
  app.meetingPauseSweep_.start();

  // Dictation, over the trigger table, the speech models and the store.
  app.triggers_ = std::make_unique<TriggerStack>(app.mainQueue_);
  app.dictation_ = std::make_unique<DictationStack>(DictationStack::Parameters{
      app.mainQueue_, *app.core_, *app.store_, *app.audio_, app.downloads_, *app.recognitionPreparation_,
      app.transcriptHistory_, app.translationService_, app.triggers_->triggerActions(), [&app] {
        WindowStack::explain(PermissionKind::microphone,
                             [&app] { app.permissions_->requestKind(PermissionKind::microphone, true); });
      }});
  app.account_ = std::make_unique<AccountStack>(app.userDefaults_, app.mainQueue_);
  // The dictation report is wired to the dictation controller here, once it exists.
  // Translation languages: what is installed, and the languages the user
  // picked with their readiness, for the menu, subtitles and dictation.
  auto inventory = std::make_shared<UncheckedTranslationLanguageInventory>();
  app.translationLanguages_ = std::make_shared<TranslationLanguagesModel>(*app.store_, inventory);
  app.translationLanguages_->refresh([] {});
  app.session_->setTranslationLanguages(app.translationLanguages_);
  app.onboarding_ = std::make_unique<OnboardingLauncher>();
  app.meetingPreferences_ = std::make_unique<MeetingPreferencesStore>();
  app.windowStack_->finish();

  // Permissions and the tray item. The desktop is read off the main thread:
  // the menu shows the last answer and follows the next one.
  app.permissionStatus_ = std::make_unique<PermissionStatusCache>(&DesktopPermissionsHAL::probe, app.mainQueue_);
  app.permissions_ = std::make_unique<Permissions>(
      DesktopPermissionsHAL::live(*app.userDefaults_, *app.permissionStatus_, [&app](PermissionKind kind) {
        WindowStack::explain(kind, [&app, kind] { app.permissions_->requestKind(kind, true); });
      }));
  app.windowStack_->installMenuBar(*app.permissions_);
  app.permissionStatus_->setOnChange([&app] {
    if (auto* menuBar = app.windowStack_ ? app.windowStack_->menuBar() : nullptr) menuBar->rebuildMenu();
  });
  QObject::connect(&app.windowStack_->menuBar()->menu(), &QMenu::aboutToShow, &app.windowStack_->menuBar()->menu(),
                   [&app] { app.permissionStatus_->refresh(); });
  app.permissionStatus_->refresh();
  app.firstDictationHint_ = std::make_unique<FirstDictationHintController>();
  app.meetingStack_ = std::make_unique<MeetingStack>(std::move(meetingStore), *app.meetingPreferences_);
  // The account stack counts dictation and subtitles once the dictation controller exists.
  app.autoKeyboard_ = std::make_unique<AutoKeyboardStack>();
  app.autoKeyboard_->start();

  // The user's hotkey bindings, once the preferences they mirror into exist.
  app.hotkeys_->installBindings(supportFolder, *app.store_);
  // Keyboard taps need X11 and accessibility; once the user switches it on
  // the desktop shortcuts are brought in line again.
  app.triggers_->startGrantWatcher(
      [&app] {
        app.permissionStatus_->refresh();
        return !isWaylandSession() && std::getenv("DISPLAY") != nullptr &&
               app.permissionStatus_->status(PermissionKind::accessibility) == PermissionStatus::granted;
      },
      [&app] { app.hotkeys_->syncSystemShortcuts(); });
  // The launch never waits for onboarding.
  app.onboarding_->showIfNeeded(existingInstallation);
  app.windowStack_->wire(*app.session_, app.meetingStack_->meeting(), app.account_->usage());
  app.meetingStack_->wireHistoryWindow();
  app.meetingStack_->startSuggestions();
  app.windowStack_->wireMenuAction([&app] { Termination::request(app); },
                                   [&app](PermissionKind kind) { app.permissions_->requestKind(kind, false); });
  // The application hotkeys, once every feature they drive exists.
  if (auto* bindings = app.hotkeys_->bindings()) app.triggers_->registerAppHotkeys(*bindings);
  app.windowStack_->menuBar()->setHotkeyBindings(app.hotkeys_->bindings());
  app.hotkeys_->syncSystemShortcuts();
  app.windowStack_->installTranslationHost();

  // Links: those this start was given, and those later starts forward.
  app.linkRouter_ = std::make_unique<LinkRouter>(journal(), app.huntLinks_,
      [&app] { if (app.windowStack_) app.windowStack_->emailWasVerified(); });
  app.singleInstance_ = std::make_unique<SingleInstance>([&app](const QStringList& forwarded) { app.open(forwarded); });
  if (const auto given = links(arguments); !given.empty()) app.linkRouter_->open(given);

  // Which downloads are installed is found out in the background.
  CoreStack::refreshWorthChecking(*app.downloads_, FirstRunDefaults::sourceLanguages(app.store_->appearance()));
  askAboutRecognitionModelUpdate(app);
  app.updater_.startIfNeeded();
  app.hangWatchdog_.start();
}

}  // namespace zandurex
