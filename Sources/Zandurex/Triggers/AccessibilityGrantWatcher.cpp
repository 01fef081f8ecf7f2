#include "Triggers/AccessibilityGrantWatcher.h"

namespace zandurex {

AccessibilityGrantWatcher::~AccessibilityGrantWatcher() {
  if (timer_) queue_.cancel(*timer_);
}

void AccessibilityGrantWatcher::start(std::chrono::milliseconds interval, std::function<bool()> isGranted,
                                      std::function<void()> onGranted) {
  if (timer_) queue_.cancel(*timer_);
  interval_ = interval;
  isGranted_ = std::move(isGranted);
  onGranted_ = std::move(onGranted);
  wasGranted_ = isGranted_();
  schedule();
}

void AccessibilityGrantWatcher::schedule() {
  // Cancelled in the destructor, so the timer never finds the watcher gone.
  timer_ = queue_.after(interval_, [this] {
    poll();
    schedule();
  });
}

void AccessibilityGrantWatcher::poll() {
  const bool granted = isGranted_();
  if (granted && !wasGranted_) {
    log_("надиктовка: универсальный доступ выдан — перезапускаю перехват клавиш");
    onGranted_();
  }
  wasGranted_ = granted;
}

}  // namespace zandurex
