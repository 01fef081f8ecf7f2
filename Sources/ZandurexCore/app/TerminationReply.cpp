#include "app/TerminationReply.h"

#include <atomic>
#include <memory>

namespace zandurex {

namespace {

// One answer, however many paths try to give it.
struct ReplyGuard {
  std::function<void()> reply;
  std::atomic<bool> hasReplied{false};

  void answer() {
    if (!hasReplied.exchange(true)) reply();
  }
};

}  // namespace

void TerminationReply::defer(MainQueue& queue, const CancelDownloads& cancelAllInFlight, std::function<void()> reply) {
  auto guard = std::make_shared<ReplyGuard>();
  guard->reply = std::move(reply);
  if (cancelAllInFlight) {
    cancelAllInFlight([&queue, guard] { queue.post([guard] { guard->answer(); }); });
  } else {
    queue.post([guard] { guard->answer(); });
  }
  queue.after(fallbackDelay, [guard] { guard->answer(); });
}

}  // namespace zandurex
