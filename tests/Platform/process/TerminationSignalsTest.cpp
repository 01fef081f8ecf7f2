// TerminationSignals with real signals: delivery through the event loop on the
// main thread, never inside the signal handler, and a clean hand-back.
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <thread>
#include <vector>

#include "QtEventLoop.h"
#include "process/TerminationSignals.h"

namespace zandurex::test {
namespace {

using namespace std::chrono_literals;

// Runs events long enough for any signal byte already written to arrive.
void settle() { runEventsFor(20ms); }

struct SignalRow {
    const char* name;
    std::vector<int> raised;
};

void PrintTo(const SignalRow& row, std::ostream* out) { *out << row.name; }

class TerminationSignalsTest : public ::testing::TestWithParam<SignalRow> {
protected:
    TerminationSignalsTest() { coreApplication(); }
};

TEST_P(TerminationSignalsTest, HandsEachSignalToTheMainThreadThroughTheEventLoop) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> received;
    bool offMainThread = false;
    TerminationSignals termination([&](int number) {
        received.push_back(number);
        offMainThread |= std::this_thread::get_id() != mainThread;
    });

    for (int number : GetParam().raised) ASSERT_EQ(std::raise(number), 0);
    EXPECT_TRUE(received.empty()) << "the handler ran inside the signal handler";

    ASSERT_TRUE(runEventsUntil([&] { return received.size() >= GetParam().raised.size(); }, 5s));
    settle();
    EXPECT_EQ(received, GetParam().raised);
    EXPECT_FALSE(offMainThread);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest,
                         ::testing::ValuesIn(std::vector<SignalRow>{
                             {"Sigterm", {SIGTERM}},
                             {"Sigint", {SIGINT}},
                             {"BothBeforeTheLoopRuns", {SIGTERM, SIGINT, SIGTERM}},
                         }),
                         [](const ::testing::TestParamInfo<SignalRow>& info) { return std::string(info.param.name); });

TEST(TerminationSignalsLifetimeTest, GivesBackTheDispositionsItReplaced) {
    coreApplication();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction savedTerm {}, savedInt {};
    ASSERT_EQ(sigaction(SIGTERM, &ignore, &savedTerm), 0);
    ASSERT_EQ(sigaction(SIGINT, &ignore, &savedInt), 0);

    { TerminationSignals termination([](int) {}); }

    struct sigaction nowTerm {}, nowInt {};
    sigaction(SIGTERM, &savedTerm, &nowTerm);
    sigaction(SIGINT, &savedInt, &nowInt);
    EXPECT_EQ(nowTerm.sa_handler, SIG_IGN);
    EXPECT_EQ(nowInt.sa_handler, SIG_IGN);
}

TEST(TerminationSignalsLifetimeTest, AllowsOneInstanceAtATime) {
    coreApplication();
    int firstReceived = 0;
    {
        TerminationSignals first([&](int) { ++firstReceived; });
        EXPECT_THROW(TerminationSignals([](int) {}), std::logic_error);

        // The refused second instance left the first one working.
        std::raise(SIGTERM);
        EXPECT_TRUE(runEventsUntil([&] { return firstReceived == 1; }, 5s));
    }
    int nextReceived = 0;
    TerminationSignals next([&](int) { ++nextReceived; });
    std::raise(SIGINT);
    EXPECT_TRUE(runEventsUntil([&] { return nextReceived == 1; }, 5s));
}

} // namespace
} // namespace zandurex::test
