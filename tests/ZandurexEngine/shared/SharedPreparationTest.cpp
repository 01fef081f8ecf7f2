#include "shared/SharedPreparation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "concurrency/CancellationError.h"

namespace zandurex::test {
namespace {

using Value = std::shared_ptr<const int>;

// A loader that holds each load at a gate until the test opens it, so that
// other callers can be made to arrive while it runs.
class GatedLoader {
 public:
  Value operator()(const ProgressCallback& progress, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    const int load = ++loads_;
    entered_.notify_all();
    if (!gate_.wait(lock, stop, [&] { return open_; })) throw CancellationError();
    if (failing_) throw std::runtime_error("load " + std::to_string(load) + " failed");
    if (progress) progress(1.0);
    return std::make_shared<const int>(load);
  }

  void awaitLoad(int count) {
    std::unique_lock lock(mutex_);
    entered_.wait(lock, [&] { return loads_ >= count; });
  }
  void open(bool failing = false) {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
      failing_ = failing;
    }
    gate_.notify_all();
  }
  void close() {
    std::lock_guard lock(mutex_);
    open_ = false;
  }
  int loads() {
    std::lock_guard lock(mutex_);
    return loads_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any gate_;
  std::condition_variable_any entered_;
  bool open_ = false;
  bool failing_ = false;
  int loads_ = 0;
};

struct Fixture {
  GatedLoader loader;
  std::vector<int> stored;
  SharedPreparation<Value> preparation{[this](const ProgressCallback& p, std::stop_token s) { return loader(p, s); },
                                       [this](const Value& value) { stored.push_back(*value); }};
};

// Starts a caller on its own thread; the result lands in `result` or `error`.
struct Caller {
  Value result;
  std::exception_ptr error;
  std::atomic<int> reports{0};
  std::jthread thread;

  // Starts the call and gives it a moment to join a running job; a caller
  // that arrives late instead sees the job's outcome, which every test below
  // also accepts.
  void start(SharedPreparation<Value>& preparation) {
    thread = std::jthread([this, &preparation] {
      try {
        result = preparation.prepare([this](std::optional<double>) { ++reports; });
      } catch (...) {
        error = std::current_exception();
      }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
};

TEST(SharedPreparationTest, ConcurrentCallersShareOneLoadAndOneValue) {
  Fixture fixture;
  Caller first, second;
  first.start(fixture.preparation);
  fixture.loader.awaitLoad(1);
  second.start(fixture.preparation);
  fixture.loader.open();
  first.thread.join();
  second.thread.join();

  EXPECT_EQ(fixture.loader.loads(), 1);
  ASSERT_NE(first.result, nullptr);
  EXPECT_EQ(first.result, second.result);
  EXPECT_EQ(first.reports, 1) << "the caller that started the job gets its progress";
  EXPECT_EQ(second.reports, 0);
  EXPECT_TRUE(fixture.preparation.isPrepared());
  EXPECT_EQ(fixture.preparation.prepare(), first.result);
  EXPECT_EQ(fixture.stored, std::vector<int>{1});
}

TEST(SharedPreparationTest, FailureReachesEveryWaiterAndTheNextCallStartsAfresh) {
  Fixture fixture;
  Caller first, second;
  first.start(fixture.preparation);
  fixture.loader.awaitLoad(1);
  second.start(fixture.preparation);
  fixture.loader.open(true);
  first.thread.join();
  second.thread.join();

  EXPECT_NE(first.error, nullptr);
  EXPECT_NE(second.error, nullptr);
  EXPECT_FALSE(fixture.preparation.isPrepared());
  fixture.loader.open(false);
  const Value third = fixture.preparation.prepare();
  EXPECT_EQ(*third, fixture.loader.loads()) << "a new load ran for the third call";
  EXPECT_GE(*third, 2);
}

TEST(SharedPreparationTest, CancelledLoadLeavesNothingAndTheNextCallStartsAfresh) {
  Fixture fixture;
  Caller first, second;
  first.start(fixture.preparation);
  fixture.loader.awaitLoad(1);
  second.start(fixture.preparation);
  fixture.preparation.cancel();
  first.thread.join();
  EXPECT_THROW(std::rethrow_exception(first.error), CancellationError);
  EXPECT_FALSE(fixture.preparation.isPrepared());

  fixture.loader.open();
  second.thread.join();
  if (second.result == nullptr) {
    EXPECT_THROW(std::rethrow_exception(second.error), CancellationError);
  }
  EXPECT_EQ(*fixture.preparation.prepare(), 2) << "the cancelled load left nothing behind";
}

TEST(SharedPreparationTest, CancelKeepsAPreparedValue) {
  Fixture fixture;
  fixture.loader.open();
  const Value prepared = fixture.preparation.prepare();
  fixture.preparation.cancel();
  EXPECT_EQ(fixture.preparation.current(), prepared);
}

TEST(SharedPreparationTest, ValuePutInPlaceDuringALoadIsNotOverwrittenByIt) {
  Fixture fixture;
  Caller caller;
  caller.start(fixture.preparation);
  fixture.loader.awaitLoad(1);
  fixture.preparation.replace(std::make_shared<const int>(42));
  fixture.loader.open();
  caller.thread.join();

  ASSERT_NE(caller.result, nullptr);
  EXPECT_EQ(*caller.result, 42);
  EXPECT_EQ(**fixture.preparation.current(), 42);
  EXPECT_EQ(fixture.stored, std::vector<int>{42});
}

}  // namespace
}  // namespace zandurex::test
