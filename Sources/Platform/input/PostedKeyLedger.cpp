#include "input/PostedKeyLedger.h"

#include <algorithm>

namespace zandurex {

namespace {

// Long enough for a loaded server to deliver what we posted; short enough
// that a lost entry cannot mark a keystroke the user makes later.
constexpr auto entryLifetime = std::chrono::seconds(3);
constexpr std::size_t maxEntries = 256;

}  // namespace

PostedKeyLedger& PostedKeyLedger::shared() {
  static PostedKeyLedger ledger;
  return ledger;
}

void PostedKeyLedger::note(std::uint32_t x11KeyCode, bool press, Mark mark) {
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard guard(mutex_);
  std::erase_if(subscriptions_, [](const auto& subscription) { return subscription.expired(); });
  for (const auto& weak : subscriptions_) {
    const auto subscription = weak.lock();
    if (!subscription) continue;
    std::lock_guard entries(subscription->mutex_);
    if (subscription->entries_.size() == maxEntries) subscription->entries_.pop_front();
    subscription->entries_.push_back({x11KeyCode, press, mark, now});
  }
}

std::shared_ptr<PostedKeyLedger::Subscription> PostedKeyLedger::subscribe() {
  auto subscription = std::make_shared<Subscription>();
  std::lock_guard guard(mutex_);
  subscriptions_.push_back(subscription);
  return subscription;
}

KeyboardEventOrigin PostedKeyLedger::Subscription::originOf(std::uint32_t x11KeyCode, bool press) {
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard guard(mutex_);
  while (!entries_.empty() && now - entries_.front().postedAt > entryLifetime) entries_.pop_front();
  const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& candidate) {
    return candidate.keyCode == x11KeyCode && candidate.press == press;
  });
  if (entry == entries_.end()) return KeyboardEventOrigin::external;
  const Mark mark = entry->mark;
  entries_.erase(entry);
  return mark == Mark::replay ? KeyboardEventOrigin::replayed : KeyboardEventOrigin::own;
}

}  // namespace zandurex
