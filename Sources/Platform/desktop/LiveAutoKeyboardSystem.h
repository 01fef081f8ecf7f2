#pragma once

#include <functional>
#include <string>

#include "AutoKeyboard/AutoKeyboardSystem.h"

namespace zandurex {

class AccessibilityQueue;
class DictationSoundPlayer;
class UserDefaults;

// The corrector's system record on this desktop. What only the application
// knows (dictation state, feature and report permission, typo languages,
// another switcher, a running practice) comes filled in `application`; this
// adds the rest: secure input as a focused password field, the frontmost
// application from the window manager, this process, uptime from the
// monotonic clock, sounds at full volume, the journal line, a window's owner
// from its _NET_WM_PID and the user default "autoKeyboardTerminalFallback".
// The borrowed parts must outlive the record.
AutoKeyboardSystem liveAutoKeyboardSystem(AutoKeyboardSystem application, AccessibilityQueue& accessibility,
                                          const UserDefaults& defaults, DictationSoundPlayer& sounds,
                                          std::function<void(const std::string&)> log);

}  // namespace zandurex
