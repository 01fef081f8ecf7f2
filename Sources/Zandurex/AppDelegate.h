#pragma once

#include <QStringList>

#include <memory>

#include "App/AccountStack.h"
#include "App/CoreStack.h"
#include "App/DictationStack.h"
#include "App/HotkeyStack.h"
#include "App/IntelligenceStack.h"
#include "App/TriggerStack.h"
#include "App/WindowStack.h"
#include "Audio/AudioServices.h"
#include "AutoKeyboard/AutoKeyboardStack.h"
#include "Meetings/MeetingPauseSweep.h"
#include "Meetings/MeetingPreferencesStore.h"
#include "Meetings/MeetingStack.h"
#include "Onboarding/FirstDictationHintController.h"
#include "Onboarding/OnboardingLauncher.h"
#include "Subtitles/SessionController.h"
#include "Translate/TranslationStack.h"
#include "UI/RecognitionModelUpdates.h"
#include "UI/RecognitionPreparationWindow.h"
#include "Updates/AppUpdater.h"
#include "app/HuntLinks.h"
#include "app/LinkRouter.h"
#include "concurrency/QtMainQueue.h"
#include "downloads/DownloadManager.h"
#include "history/TranscriptHistory.h"
#include "diagnostics/HangWatchdog.h"
#include "process/SingleInstance.h"
#include "process/TerminationSignals.h"
#include "settings/AppearanceStore.h"
#include "settings/UserDefaults.h"
#include "status/PermissionStatusCache.h"
#include "status/Permissions.h"
#include "translation/TranslationLanguagesModel.h"

namespace zandurex {

// The composition root: holds every stack the launch builds for the life of
// the process. The launch (LaunchSequence) fills the members in order; the
// quit (Termination) tears them down. Main thread; needs a QApplication.
class AppDelegate {
 public:
  // Runs the launch with the program's arguments (links to open).
  explicit AppDelegate(const QStringList& arguments);
  ~AppDelegate();

  // Routes "zandurex://" links opened in the application.
  void open(const QStringList& urls);

 private:
  friend class LaunchSequence;
  friend class Termination;

  QtMainQueue mainQueue_;
  TerminationSignals terminationSignals_;
  std::unique_ptr<SingleInstance> singleInstance_;
  // The one instance over the defaults file: every store reads and writes through it.
  std::shared_ptr<UserDefaults> userDefaults_;
  std::unique_ptr<HotkeyStack> hotkeys_;
  std::unique_ptr<CoreStack> core_;
  std::shared_ptr<DownloadManager> downloads_;
  std::unique_ptr<AppearanceStore> store_;
  std::unique_ptr<AudioServices> audio_;
  std::unique_ptr<TranslationStack> translation_;
  // Shared with the bounded wait for its model's release at quit, which may
  // outlive the delegate.
  std::shared_ptr<IntelligenceStack> intelligence_;
  std::unique_ptr<RecognitionPreparationWindowController> recognitionPreparation_;
  TranslationService translationService_;
  std::unique_ptr<PermissionStatusCache> permissionStatus_;
  std::unique_ptr<Permissions> permissions_;
  std::unique_ptr<WindowStack> windowStack_;
  std::shared_ptr<TranscriptHistory> transcriptHistory_;
  std::unique_ptr<SessionController> session_;
  MeetingPauseSweep meetingPauseSweep_;
  std::unique_ptr<AccountStack> account_;
  std::shared_ptr<TranslationLanguagesModel> translationLanguages_;
  std::unique_ptr<OnboardingLauncher> onboarding_;
  std::unique_ptr<MeetingPreferencesStore> meetingPreferences_;
  std::unique_ptr<FirstDictationHintController> firstDictationHint_;
  std::unique_ptr<MeetingStack> meetingStack_;
  std::unique_ptr<AutoKeyboardStack> autoKeyboard_;
  RecognitionModelUpdates recognitionModelUpdates_;
  AppUpdater updater_;
  // After the hotkey bindings it follows, so it goes first.
  std::unique_ptr<TriggerStack> triggers_;
  // After every stack it uses, so it goes before them.
  std::unique_ptr<DictationStack> dictation_;
  HuntLinks huntLinks_;
  std::unique_ptr<LinkRouter> linkRouter_;
  HangWatchdog hangWatchdog_;  // last: the first to stop at termination
  bool terminating_ = false;
  bool terminated_ = false;
};

}  // namespace zandurex
