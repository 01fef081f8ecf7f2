#include "process/TerminationSignals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace zandurex {

namespace {

// The write end the handler uses; -1 while no instance is alive.
std::atomic<int> signalWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onTerminationSignal(int signal) {
    const int savedErrno = errno;
    const int fd = signalWriteEnd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // Non-blocking: when the pair is full a byte is already waiting.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(Handler handler) : handler_(std::move(handler)) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    int expected = -1;
    if (!signalWriteEnd.compare_exchange_strong(expected, writeEnd_)) {
        release();
        throw std::logic_error("TerminationSignals: another instance is alive");
    }

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Cannot fail for these two signals with valid arguments.
    ::sigaction(SIGTERM, &action, &previousTerm_);
    ::sigaction(SIGINT, &action, &previousInt_);

    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { drain(); });
}

TerminationSignals::~TerminationSignals() {
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGINT, &previousInt_, nullptr);
    signalWriteEnd.store(-1);
    notifier_.reset();
    release();
}

void TerminationSignals::drain() {
    unsigned char received[64];
    for (;;) {
        const ssize_t count = ::read(readEnd_, received, sizeof received);
        if (count <= 0) return;
        for (ssize_t i = 0; i < count; ++i) handler_(received[i]);
    }
}

void TerminationSignals::release() {
    ::close(readEnd_);
    ::close(writeEnd_);
    readEnd_ = writeEnd_ = -1;
}

} // namespace zandurex
