#include "concurrency/QtMainQueue.h"

#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace zandurex {

namespace {

// Whole milliseconds left, rounded up so that a timer never fires early, and
// capped at what QTimer takes; fire() re-arms a timer that woke too soon.
int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, std::numeric_limits<int>::max()));
}

} // namespace

void QtMainQueue::post(std::function<void()> task) {
    QMetaObject::invokeMethod(&context_, std::move(task), Qt::QueuedConnection);
}

TimerId QtMainQueue::after(std::chrono::milliseconds delay, std::function<void()> task) {
    const auto deadline = std::chrono::steady_clock::now() + std::max(delay, std::chrono::milliseconds::zero());
    std::uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        id = ++lastTimerId_;
        timers_.emplace(id, PendingTimer{std::move(task), deadline});
    }
    // QTimer belongs to the main thread, so it is made there.
    QMetaObject::invokeMethod(&context_, [this, id] { arm(id); }, Qt::QueuedConnection);
    return TimerId{id};
}

void QtMainQueue::cancel(TimerId timer) {
    QTimer* armed = nullptr;
    {
        std::lock_guard lock(mutex_);
        const auto it = timers_.find(static_cast<std::uint64_t>(timer));
        if (it == timers_.end()) return;
        armed = it->second.timer;
        timers_.erase(it);
    }
    // Thread-safe; a timeout that still arrives finds no entry and does nothing.
    if (armed) armed->deleteLater();
}

void QtMainQueue::arm(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    auto* timer = new QTimer(&context_);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, &context_, [this, id] { fire(id); });
    it->second.timer = timer;
    timer->start(millisecondsUntil(it->second.deadline));
}

void QtMainQueue::fire(std::uint64_t id) {
    std::function<void()> task;
    {
        std::lock_guard lock(mutex_);
        const auto it = timers_.find(id);
        if (it == timers_.end()) return;
        PendingTimer& pending = it->second;
        if (std::chrono::steady_clock::now() < pending.deadline) {
            pending.timer->start(millisecondsUntil(pending.deadline));
            return;
        }
        task = std::move(pending.task);
        pending.timer->deleteLater();
        timers_.erase(it);
    }
    // Outside the lock: the task may post, set or cancel timers itself.
    task();
}

} // namespace zandurex
