#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "accessibility/MenuCommand.h"
#include "concurrency/MainQueue.h"
#include "input/XTestPasteKeystroke.h"
#include "insertion/ActivationWait.h"

namespace zandurex {

class AccessibilityQueue;

// Delivers a paste to another application: its own Paste menu item through
// the accessibility bus first, the Ctrl+V keystroke as the fallback. A
// paste into this application's own window is its focused widget's paste
// action. Main thread; the menu search runs on the accessibility queue.
// Held by shared_ptr: a delivery under way keeps it alive. `queue` and
// `accessibility` must outlive it.
class PasteDelivery : public std::enable_shared_from_this<PasteDelivery> {
 public:
  using Pid = std::optional<std::int32_t>;
  using Log = std::function<void(const std::string&)>;
  // Says, on the main thread, whether pasting is still wanted.
  using Predicate = std::function<bool()>;
  // Presses a Paste menu item found beforehand, if the predicate (when
  // given) still allows it; answers on the main thread.
  using FindMenu = std::function<void(Predicate, std::function<void(MenuOutcome)>)>;
  // A paste prepared in advance: answers on the main thread whether a paste
  // command went out.
  using PasteAction = std::function<void(Predicate, std::function<void(bool)>)>;

  PasteDelivery(MainQueue& queue, AccessibilityQueue& accessibility, Log log);

  // Whether the keystroke can be posted at all.
  bool canPost() const { return keystroke_.available(); }

  // `pid` absent: the frontmost application. `sent` runs once on the main
  // thread with whether a paste command went out. `allowed`, when given, is
  // asked just before the menu press and before the keystroke.
  void send(Pid pid, std::function<void(bool)> sent, Predicate allowed = {});

  // Searches the process's Paste menu item now, so that pressing it later
  // needs no search; `ready` gets the press on the main thread.
  void prepareMenu(std::int32_t pid, std::function<void(FindMenu)> ready);

  // A paste whose menu item is searched now, at preparation, for `pid` or
  // the frontmost application. The action checks its predicate before it
  // starts, before the menu press and before the keystroke, which it posts
  // without pauses.
  void prepareTemplate(Pid pid, std::function<void(PasteAction)> ready);

  // Drops the Paste menu item found for the process (the frontmost
  // application when absent), so that the next paste searches again.
  void forgetMenuItem(Pid pid);

 private:
  // How the fallback keystroke is posted.
  struct Keys {
    Predicate allowed;
    KeyPace pace = KeyPace::withPauses;
  };

  void pasteTemplate(Pid captured, const FindMenu& find, const Predicate& allowed, std::function<void(bool)> sent);
  void afterMenu(Pid pid, MenuOutcome outcome, Keys keys, std::function<void(bool)> sent);
  // The keystroke goes to the focused window: a named process that is not
  // frontmost is brought forward first.
  void pressKeys(Pid pid, Keys keys, std::function<void(bool)> sent);

  MainQueue& queue_;
  AccessibilityQueue& accessibility_;
  Log log_;
  XTestPasteKeystroke keystroke_;
  ActivationWait activation_;
};

}  // namespace zandurex
