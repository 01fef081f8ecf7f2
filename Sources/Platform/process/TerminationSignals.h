#pragma once

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace zandurex {

// Brings SIGTERM and SIGINT into the Qt event loop of the thread that creates
// it. The signal handler only writes the signal number into a socket pair
// (async-signal-safe); a QSocketNotifier on the other end calls the handler on
// that thread. One instance per process; the dispositions it replaced return
// when it is destroyed.
class TerminationSignals {
public:
    using Handler = std::function<void(int signal)>;

    // Throws std::system_error when the socket pair cannot be made and
    // std::logic_error when another instance is alive. The handler must not
    // destroy this object.
    explicit TerminationSignals(Handler handler);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void drain();
    void release();

    Handler handler_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

} // namespace zandurex
