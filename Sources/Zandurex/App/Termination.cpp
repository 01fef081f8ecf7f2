#include "App/Termination.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "App/FinalUsageFlush.h"
#include "AppDelegate.h"
#include "app/TerminationReply.h"
#include "concurrency/BlockingWait.h"
#include "journal/Diagnostics.h"

namespace zandurex {

namespace {

// The last usage window is sent before the process ends, within this bound.
constexpr std::chrono::seconds usageFlushBound{3};
// A local model that does not let go within this bound is left to the process's end.
constexpr std::chrono::seconds modelReleaseBound{5};

}  // namespace

void Termination::request(AppDelegate& app) {
  if (app.terminating_) return;
  app.terminating_ = true;
  // Downloads in flight are cancelled first, within the reply's bound.
  TerminationReply::CancelDownloads cancel;
  if (app.downloads_) {
    cancel = [downloads = app.downloads_](std::function<void()> done) {
      downloads->cancelAllInFlight(std::move(done));
    };
  }
  TerminationReply::defer(app.mainQueue_, cancel, [] { QCoreApplication::quit(); });
}

void Termination::willTerminate(AppDelegate& app) {
  if (app.terminated_) return;
  app.terminated_ = true;
  app.hangWatchdog_.stop();
  if (app.hotkeys_) app.hotkeys_->restoreSystemShortcuts();
  if (app.session_) app.session_->stop(false);
  // Their keys go back to the desktop with the application hotkeys.
  if (app.triggers_) app.triggers_->clearAppHotkeys();
  // Dictation ends before the audio side it records through goes.
  if (app.dictation_) {
    app.dictation_->controller().stop();
    app.dictation_.reset();
  }
  // Forwarded links stop first, then the tray item goes.
  app.singleInstance_.reset();
  if (app.meetingStack_) app.meetingStack_->stopSuggestions();
  if (app.windowStack_) app.windowStack_->stopHunt();
  app.windowStack_.reset();
  // The output volume comes back at once when the audio side goes.
  app.audio_.reset();
  if (app.intelligence_) app.intelligence_->cancelIdleSweep();
  app.meetingPauseSweep_.cancel();
  if (app.intelligence_) {
    BlockingWait::run(modelReleaseBound, [intelligence = app.intelligence_] { intelligence->releaseNow(); });
  }
  if (app.account_) {
    FinalUsageFlush::run(app.account_->usage(), usageFlushBound, [](std::chrono::milliseconds most) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(most.count()));
    });
  }
  Diagnostics::journal().log("Zandurex завершается");
}

}  // namespace zandurex
