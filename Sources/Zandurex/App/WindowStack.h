#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Meetings/MeetingStack.h"
#include "MenuBarController.h"
#include "Subtitles/SessionController.h"
#include "hunt/HuntStack.h"
#include "settings/AppearanceStore.h"
#include "status/MenuAction.h"
#include "status/Permissions.h"
#include "usage/UsageReporter.h"

namespace zandurex {

// Everything the user sees, and the routing of the tray menu's commands to
// the features. Features that are not in this build answer with a journal
// line and a short notice instead of a dead row. Main thread.
class WindowStack {
 public:
  WindowStack(AppearanceStore& store, std::function<void(std::string)> journal);

  // Builds the settings, history and transcription windows once the
  // features they show exist. This build has none of them yet.
  void finish() {}
  // Builds the tray item and the bug-hunt side it shows; `permissions` is
  // borrowed for the life of the stack.
  void installMenuBar(const PermissionAsking& permissions);
  // Connects the commands: `onQuit` ends the application, `onPermissions`
  // asks for a missing permission.
  void wireMenuAction(std::function<void()> onQuit, std::function<void(PermissionKind)> onPermissions);

  // Lets the windows follow the subtitles and the meeting and count their
  // use. No window of this build shows either.
  void wire(SessionController&, MeetingComposition&, UsageReporter&) {}
  // The hidden window that lets the system's translation packs be fetched.
  // This build fetches none.
  void installTranslationHost() {}

  void perform(MenuAction action);
  void perform(const SourceMenuAction& action);
  MenuBarController* menuBar() { return menuBar_.get(); }
  HuntStack* hunt() { return hunt_.get(); }

  // The hunter is read again, as when its section opens; nothing before the
  // tray item exists.
  void emailWasVerified();
  // Ends the hunter polling at termination.
  void stopHunt();

  // Explains a permission that cannot be granted from here; on "try again"
  // runs `retry`.
  static void explain(PermissionKind kind, const std::function<void()>& retry);

 private:
  void wireHunt();
  void unavailable(std::string_view identifier);

  AppearanceStore& store_;
  std::function<void(std::string)> journal_;
  std::function<void()> onQuit_;
  std::function<void(PermissionKind)> onPermissions_;
  std::unique_ptr<HuntStack> hunt_;  // before the menu, which reads it
  std::unique_ptr<MenuBarController> menuBar_;
};

}  // namespace zandurex
