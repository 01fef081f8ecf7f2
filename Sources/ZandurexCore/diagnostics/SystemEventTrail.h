#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/SystemEventSource.h"

namespace zandurex {

// Writes to the journal what the operating system did around the application
// (sleep and wake, screens, the login session, the screen lock, display
// arrangement), counts desktop switches without writing them and remembers
// the last event for a one-line summary. Only observes. Main thread.
class SystemEventTrail {
 public:
  using Report = std::function<void(std::string)>;
  // Seconds of a clock that keeps counting while the machine sleeps.
  using Clock = std::function<double()>;

  struct LastEvent {
    std::string name;
    double at;
  };

  // The application's report writes each line to the journal.
  SystemEventTrail(SystemEventSource& source, Report report, Clock now = defaultClock());
  ~SystemEventTrail();  // stops

  SystemEventTrail(const SystemEventTrail&) = delete;
  SystemEventTrail& operator=(const SystemEventTrail&) = delete;

  // Stops any earlier registration first, so no event is written twice; the
  // counts survive. Events this system gives no notice of are named once.
  void start();
  void stop();

  const std::optional<LastEvent>& lastEvent() const { return lastEvent_; }
  std::int64_t spaceChanges() const { return spaceChanges_; }
  double now() const { return now_(); }

  static std::string summary(const std::optional<LastEvent>& lastEvent, std::int64_t spaceChanges, double now);
  // "0,0 1512×982; 1512,0 2560×1440": whole numbers, cut toward zero.
  static std::string screenList(const std::vector<ScreenFrame>& screens);
  // The journal text of an event; empty for spaceChanged, which is only counted.
  static std::string text(SystemEvent event);

  static Clock defaultClock();

 private:
  void handle(const SystemEventNotice& notice);
  void note(std::string text);

  SystemEventSource& source_;
  Report report_;
  Clock now_;
  std::int64_t spaceChanges_ = 0;
  std::optional<LastEvent> lastEvent_;
};

}  // namespace zandurex
