#include "status/PermissionStatusCache.h"

#include <utility>

namespace zandurex {

PermissionStatusCache::PermissionStatusCache(Probe probe, MainQueue& mainQueue, std::function<void()> onChange)
    : probe_(std::move(probe)),
      mainQueue_(mainQueue),
      onChange_(std::move(onChange)),
      self_(std::make_shared<PermissionStatusCache*>(this)) {}

PermissionStatusCache::~PermissionStatusCache() { worker_.stop(); }

PermissionStatus PermissionStatusCache::status(PermissionKind kind) const {
  const auto found = known_.find(kind);
  return found == known_.end() ? PermissionStatus::unknown : found->second;
}

void PermissionStatusCache::refresh() {
  if (reading_) {
    readAgain_ = true;
    return;
  }
  start();
}

void PermissionStatusCache::start() {
  reading_ = true;
  readAgain_ = false;
  worker_.post([probe = probe_, &mainQueue = mainQueue_, weak = std::weak_ptr(self_)](std::stop_token stop) {
    std::map<PermissionKind, PermissionStatus> answer;
    for (const auto kind : {PermissionKind::microphone, PermissionKind::accessibility}) {
      if (stop.stop_requested()) return;
      answer[kind] = probe(kind);
    }
    mainQueue.post([weak, answer = std::move(answer)] {
      if (const auto self = weak.lock()) (*self)->apply(answer);
    });
  });
}

void PermissionStatusCache::apply(const std::map<PermissionKind, PermissionStatus>& answer) {
  const bool changed = answer != known_;
  known_ = answer;
  reading_ = false;
  if (readAgain_) start();
  if (changed && onChange_) onChange_();
}

}  // namespace zandurex
