#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace zandurex {

// Where a key event the X server delivered came from.
enum class KeyboardEventOrigin { external, replayed, own };

// The short record of the key events this process posts through XTest. X
// events carry no user data, so a keyboard tap recognises our own keystrokes
// (and the Spaces it replays for the user) by finding them here: every tap
// subscribes and consumes its own copy of each entry, in posting order.
// Entries no tap saw within a few seconds expire, so a lost event can never
// mark a later keystroke of the user. Thread-safe.
class PostedKeyLedger {
 public:
  enum class Mark { own, replay };

  class Subscription {
   public:
    // The origin of a key event from the XTest device; consumes the oldest
    // entry of the same key and direction.
    KeyboardEventOrigin originOf(std::uint32_t x11KeyCode, bool press);

   private:
    friend class PostedKeyLedger;
    struct Entry {
      std::uint32_t keyCode;
      bool press;
      Mark mark;
      std::chrono::steady_clock::time_point postedAt;
    };
    std::mutex mutex_;
    std::deque<Entry> entries_;
  };

  static PostedKeyLedger& shared();

  // Call before posting the event. Only events posted while a tap is
  // subscribed are recorded: nobody else could ask for them.
  void note(std::uint32_t x11KeyCode, bool press, Mark mark);
  // The tap keeps the subscription while it runs.
  std::shared_ptr<Subscription> subscribe();

 private:
  std::mutex mutex_;
  std::vector<std::weak_ptr<Subscription>> subscriptions_;
};

}  // namespace zandurex
