#include "Dictation/DictationTranslationQueue.h"

#include <algorithm>
#include <utility>

namespace zandurex {

void DictationTranslationQueue::enqueue(std::stop_token stop, Turn turn, std::function<void()> cancelled) {
  if (stop.stop_requested()) return cancelled();
  const std::uint64_t id = nextID_++;
  waiting_.push_back({id, stop, std::move(turn), std::move(cancelled), nullptr});
  std::weak_ptr<DictationTranslationQueue*> weak = self_;
  MainQueue* const queue = &queue_;
  waiting_.back().onStop = std::make_unique<std::stop_callback<std::function<void()>>>(
      std::move(stop), std::function<void()>([weak, queue, id] {
        queue->post([weak, id] {
          if (const auto owner = weak.lock()) (*owner)->leave(id);
        });
      }));
  if (!inFlight_) startNext();
}

void DictationTranslationQueue::leave(std::uint64_t id) {
  const auto found = std::find_if(waiting_.begin(), waiting_.end(), [id](const Waiter& w) { return w.id == id; });
  if (found == waiting_.end()) return;
  auto cancelled = std::move(found->cancelled);
  waiting_.erase(found);
  cancelled();
}

void DictationTranslationQueue::startNext() {
  while (!waiting_.empty()) {
    Waiter next = std::move(waiting_.front());
    waiting_.pop_front();
    next.onStop.reset();
    if (next.stop.stop_requested()) {
      next.cancelled();
      continue;
    }
    inFlight_ = true;
    auto finished = std::make_shared<bool>(false);
    std::weak_ptr<DictationTranslationQueue*> weak = self_;
    next.turn([weak, finished] {
      if (std::exchange(*finished, true)) return;
      const auto owner = weak.lock();
      if (!owner) return;
      (*owner)->inFlight_ = false;
      (*owner)->startNext();
    });
    return;
  }
}

}  // namespace zandurex
