#pragma once

#include <QObject>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "concurrency/MainQueue.h"

class QTimer;

namespace zandurex {

// MainQueue over the Qt event loop of the thread that constructs it, the main
// thread. post, after and cancel may be called from any thread; tasks run on
// that loop. Construct and destroy it on the main thread; tasks and timers
// still pending at destruction are dropped.
class QtMainQueue final : public MainQueue {
public:
    QtMainQueue() = default;
    QtMainQueue(const QtMainQueue&) = delete;
    QtMainQueue& operator=(const QtMainQueue&) = delete;

    void post(std::function<void()> task) override;
    TimerId after(std::chrono::milliseconds delay, std::function<void()> task) override;
    void cancel(TimerId timer) override;

private:
    struct PendingTimer {
        std::function<void()> task;
        std::chrono::steady_clock::time_point deadline;
        QTimer* timer = nullptr; // child of context_, set on the main thread
    };

    void arm(std::uint64_t id);
    void fire(std::uint64_t id);

    std::mutex mutex_;
    std::uint64_t lastTimerId_ = 0;
    std::unordered_map<std::uint64_t, PendingTimer> timers_;
    // Receives the queued calls; declared last so that it, its pending calls
    // and its timers go first on destruction.
    QObject context_;
};

} // namespace zandurex
