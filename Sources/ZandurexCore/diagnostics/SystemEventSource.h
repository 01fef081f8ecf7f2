#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace zandurex {

// What the operating system did around the application.
enum class SystemEvent {
  willSleep,
  didWake,
  screensDidSleep,
  screensDidWake,
  sessionResignedActive,  // another user's session came to the front
  sessionBecameActive,
  screensRearranged,
  spaceChanged,  // the current desktop changed
  screenLocked,
  screenUnlocked,
};

inline constexpr SystemEvent allSystemEvents[] = {SystemEvent::willSleep,
                                                  SystemEvent::didWake,
                                                  SystemEvent::screensDidSleep,
                                                  SystemEvent::screensDidWake,
                                                  SystemEvent::sessionResignedActive,
                                                  SystemEvent::sessionBecameActive,
                                                  SystemEvent::screensRearranged,
                                                  SystemEvent::spaceChanged,
                                                  SystemEvent::screenLocked,
                                                  SystemEvent::screenUnlocked};

// One screen's frame in global coordinates (points), the bottom edge counted
// upwards from the bottom of the primary screen.
struct ScreenFrame {
  double left;
  double bottom;
  double width;
  double height;
};

struct SystemEventNotice {
  SystemEvent event;
  std::vector<ScreenFrame> screens;  // every screen, for screensRearranged
};

// The operating system's notifications of those events. Notices are
// delivered on the main thread; none arrives after stop() has returned.
class SystemEventSource {
 public:
  using Deliver = std::function<void(const SystemEventNotice&)>;

  virtual ~SystemEventSource() = default;

  // Registers for every event it can observe here and answers the events
  // this system gives no notice of. Main thread; a running registration is
  // replaced.
  virtual std::vector<SystemEvent> start(Deliver deliver) = 0;
  virtual void stop() = 0;
};

}  // namespace zandurex
