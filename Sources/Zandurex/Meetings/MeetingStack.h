#pragma once

#include <memory>

#include "Meetings/MeetingPreferencesStore.h"
#include "Meetings/MeetingStore.h"

namespace zandurex {

enum class MeetingPhase { idle, preparing, recording, finishing };

// The meeting being recorded. Without meeting capture in this build none
// ever is: the phase stays idle.
class MeetingComposition {
 public:
  MeetingPhase phase() const { return MeetingPhase::idle; }
};

// The meeting feature root, built once at launch. This build has no meeting
// capture, detection or summaries: nothing is recorded, suggested or shown,
// and every call returns at once; the meeting features join the stack behind
// the same calls. Main thread.
class MeetingStack {
 public:
  MeetingStack(std::shared_ptr<MeetingStore>, MeetingPreferencesStore&) {}

  MeetingComposition& meeting() { return meeting_; }
  // Lets the history window open meeting summaries.
  void wireHistoryWindow() {}
  // Starts looking for meetings to suggest recording.
  void startSuggestions() {}
  // Ends the suggestion polling at termination.
  void stopSuggestions() {}

 private:
  MeetingComposition meeting_;
};

}  // namespace zandurex
