#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "ZandurexCore/support/Gate.h"
#include "concurrency/ManualSleep.h"
#include "service/ServiceTurnstile.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Ticket = ServiceTurnstile::Ticket;

struct Turnstile : testing::Test {
  ManualSleep clock;
  std::shared_ptr<ServiceTurnstile> turnstile = ServiceTurnstile::create(std::nullopt, clock.function());

  // A waiter in line: joins the queue before this returns.
  struct Waiter {
    std::stop_source stop;
    std::future<std::optional<Ticket>> ticket;
  };

  Waiter enqueue() {
    Waiter waiter;
    const std::size_t before = turnstile->waitingCount();
    waiter.ticket = std::async(std::launch::async, [turnstile = turnstile, token = waiter.stop.get_token()] {
      return turnstile->acquire(token);
    });
    EXPECT_TRUE(test::eventually([&] { return turnstile->waitingCount() == before + 1; }));
    return waiter;
  }
};

TEST_F(Turnstile, GrantsInArrivalOrderPastACancelledWaiter) {
  const auto holder = turnstile->tryAcquire();
  ASSERT_TRUE(holder);
  auto first = enqueue();
  auto second = enqueue();
  auto third = enqueue();

  second.stop.request_stop();
  ASSERT_TRUE(test::settles(second.ticket));
  EXPECT_EQ(second.ticket.get(), std::nullopt);
  EXPECT_EQ(turnstile->waitingCount(), 2u);

  turnstile->release(*holder);
  ASSERT_TRUE(test::settles(first.ticket));
  const auto firstTicket = first.ticket.get();
  ASSERT_TRUE(firstTicket);
  EXPECT_FALSE(test::ready(third.ticket));
  EXPECT_EQ(turnstile->tryAcquire(), std::nullopt);  // no slipping in ahead of the queue

  turnstile->release(*firstTicket);
  ASSERT_TRUE(test::settles(third.ticket));
  const auto thirdTicket = third.ticket.get();
  ASSERT_TRUE(thirdTicket);
  turnstile->release(*thirdTicket);
  EXPECT_TRUE(turnstile->tryAcquire());
}

TEST_F(Turnstile, StaleTicketChangesNothing) {
  const auto old = turnstile->tryAcquire();
  ASSERT_TRUE(old);
  turnstile->release(*old);
  const auto current = turnstile->tryAcquire();
  ASSERT_TRUE(current);
  EXPECT_NE(*old, *current);

  turnstile->release(*old);
  EXPECT_EQ(turnstile->tryAcquire(), std::nullopt);
  turnstile->release(*current);
  EXPECT_TRUE(turnstile->tryAcquire());
}

TEST_F(Turnstile, TryAcquireWhileHeldNeitherWaitsNorQueues) {
  ASSERT_TRUE(turnstile->tryAcquire());
  EXPECT_EQ(turnstile->tryAcquire(), std::nullopt);
  EXPECT_EQ(turnstile->waitingCount(), 0u);
}

TEST_F(Turnstile, AlreadyCancelledAcquireNeverQueues) {
  ASSERT_TRUE(turnstile->tryAcquire());
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(turnstile->acquire(stop.get_token()), std::nullopt);
  EXPECT_EQ(turnstile->waitingCount(), 0u);
}

TEST_F(Turnstile, HoldCapHandsTheTurnToTheFirstWaiter) {
  turnstile = ServiceTurnstile::create(5s, clock.function());
  const auto holder = turnstile->tryAcquire();
  ASSERT_TRUE(holder);
  auto waiter = enqueue();
  ASSERT_TRUE(clock.waitForStarted(1));

  clock.advance(4999ms);
  EXPECT_FALSE(test::ready(waiter.ticket));
  clock.advance(1ms);
  ASSERT_TRUE(test::settles(waiter.ticket));
  const auto granted = waiter.ticket.get();
  ASSERT_TRUE(granted);

  turnstile->release(*holder);  // taken away already: harmless
  EXPECT_EQ(turnstile->tryAcquire(), std::nullopt);
  turnstile->release(*granted);
  EXPECT_TRUE(turnstile->tryAcquire());
}

TEST_F(Turnstile, EarlyReleaseCancelsTheCapSoItNeverHitsTheNextHolder) {
  turnstile = ServiceTurnstile::create(5s, clock.function());
  const auto first = turnstile->tryAcquire();
  ASSERT_TRUE(clock.waitForStarted(1));
  turnstile->release(*first);
  const auto second = turnstile->tryAcquire();
  ASSERT_TRUE(second);
  ASSERT_TRUE(clock.waitForStarted(2));
  ASSERT_TRUE(test::eventually([&] { return clock.pending() == 1; }));  // the first cap has ended

  clock.advance(4s);
  EXPECT_EQ(turnstile->tryAcquire(), std::nullopt);
  clock.advance(1s);  // the second holder's own cap
  ASSERT_TRUE(test::eventually([&] { return turnstile->tryAcquire().has_value(); }));
}

}  // namespace
}  // namespace zandurex
