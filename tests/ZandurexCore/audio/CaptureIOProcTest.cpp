#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ZandurexCore/audio/JournalCapture.h"
#include "audio/CaptureIOProc.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

const OwnedPCMFormat monoFloat{PcmSampleFormat::float32, true, 1, 16000};

// A stream whose server thread is the test: it hands buffers to the proc
// when the test says so.
struct FakeRecordStream : RecordStream {
  int starts = 0;
  int stops = 0;
  std::optional<OwnedPCMFormat> running = monoFloat;
  std::optional<AudioServerError> failStart;
  std::vector<float> deliveredDuringStart;
  CaptureIOProc* proc = nullptr;

  void start(CaptureIOProc& target) override {
    ++starts;
    if (failStart) throw *failStart;
    proc = &target;
    if (!deliveredDuringStart.empty()) send(deliveredDuringStart);
  }
  std::optional<OwnedPCMFormat> runningFormat() override { return running; }
  void stop() override {
    ++stops;
    proc = nullptr;
  }
  void send(const std::vector<float>& samples) {
    proc->deliver(samples.data(), samples.size() * sizeof(float));
  }
};

// Collects blocks from the delivery thread; optionally holds the thread in
// the handler until released.
class BlockSink {
 public:
  CaptureIOProc::BlockHandler handler() {
    return [this](OwnedPCMBlock block) {
      std::unique_lock lock(mutex_);
      blocks_.push_back(std::move(block));
      events_.push_back("block");
      changed_.notify_all();
      changed_.wait(lock, [this] { return !holding_; });
    };
  }
  CaptureIOProc::EndHandler endHandler() {
    return [this](const AudioServerError& error) {
      std::lock_guard lock(mutex_);
      ended_ = error;
      events_.push_back("end");
      changed_.notify_all();
    };
  }
  void hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
  }
  void release() {
    std::lock_guard lock(mutex_);
    holding_ = false;
    changed_.notify_all();
  }
  bool waitForEvents(std::size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, [&] { return events_.size() >= count; });
  }
  std::vector<OwnedPCMBlock> blocks() {
    std::lock_guard lock(mutex_);
    return blocks_;
  }
  std::vector<std::string> events() {
    std::lock_guard lock(mutex_);
    return events_;
  }
  std::optional<AudioServerError> ended() {
    std::lock_guard lock(mutex_);
    return ended_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false;
  std::vector<OwnedPCMBlock> blocks_;
  std::vector<std::string> events_;
  std::optional<AudioServerError> ended_;
};

std::vector<float> ramp(std::size_t count, float from = 0) {
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = from + static_cast<float>(i);
  return samples;
}

std::vector<float> floats(const OwnedPCMBlock& block) {
  const auto& bytes = block.buffers.at(0).bytes;
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return samples;
}

class CaptureIOProcTest : public testing::Test {
 protected:
  test::JournalCapture journal;
  FakeRecordStream stream;
  BlockSink sink;
};

TEST_F(CaptureIOProcTest, BlocksArriveInOrderWithTheirPositions) {
  CaptureIOProc proc("запись микрофона");
  ASSERT_EQ(proc.start(stream, monoFloat, sink.handler()), CaptureStart::started);
  stream.send(ramp(100));
  stream.send(ramp(100, 100));
  ASSERT_TRUE(sink.waitForEvents(2));
  proc.stop(stream);
  const auto blocks = sink.blocks();
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].time.sampleTime, 0.0);
  EXPECT_EQ(blocks[1].time.sampleTime, 100.0);
  EXPECT_EQ(floats(blocks[1]), ramp(100, 100));
  EXPECT_EQ(blocks[1].frameCount, 100u);
  EXPECT_EQ(proc.cycles().gaps(), 0);
}

TEST_F(CaptureIOProcTest, BuffersBeforeTheFormatIsPublishedCountAsEarly) {
  stream.deliveredDuringStart = ramp(10);
  CaptureIOProc proc("запись микрофона");
  ASSERT_EQ(proc.start(stream, monoFloat, sink.handler()), CaptureStart::started);
  proc.stop(stream);
  EXPECT_EQ(proc.earlyBuffers(), 1);
  EXPECT_TRUE(sink.blocks().empty());
}

TEST_F(CaptureIOProcTest, StartOnRunningCaptureSaysSoAndInstallsNothing) {
  CaptureIOProc proc("запись микрофона");
  ASSERT_EQ(proc.start(stream, monoFloat, sink.handler()), CaptureStart::started);
  BlockSink second;
  EXPECT_EQ(proc.start(stream, monoFloat, second.handler()), CaptureStart::alreadyRunning);
  stream.send(ramp(4));
  ASSERT_TRUE(sink.waitForEvents(1));
  proc.stop(stream);
  EXPECT_EQ(stream.starts, 1);
  EXPECT_TRUE(second.blocks().empty());
}

TEST_F(CaptureIOProcTest, LargeBufferIsSplitIntoSlots) {
  CaptureIOProc proc("запись микрофона", {8, 64});
  ASSERT_EQ(proc.start(stream, monoFloat, sink.handler()), CaptureStart::started);
  stream.send(ramp(150));
  ASSERT_TRUE(sink.waitForEvents(3));
  proc.stop(stream);
  const auto blocks = sink.blocks();
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].frameCount, 64u);
  EXPECT_EQ(blocks[2].frameCount, 22u);
  EXPECT_EQ(blocks[2].time.sampleTime, 128.0);
  EXPECT_EQ(floats(blocks[2]), ramp(22, 128));
}

TEST_F(CaptureIOProcTest, StalledConsumerDropsAreCountedAndJournalledOnce) {
  CaptureIOProc proc("запись микрофона", {4, 64});  // three blocks can wait
  ASSERT_EQ(proc.start(stream, monoFloat, sink.handler()), CaptureStart::started);
  sink.hold();
  stream.send(ramp(8));
  ASSERT_TRUE(sink.waitForEvents(1));  // the consumer now sits in its handler
  for (int i = 0; i < 10; ++i) stream.send(ramp(8));
  EXPECT_EQ(proc.droppedBuffers(), 7);
  sink.release();
  proc.stop(stream);
  EXPECT_EQ(sink.blocks().size(), 4u);
  const auto lines = journal.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("пропущенных циклов 7,"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("сброшенных 7"), std::string::npos) << lines[0];
}

TEST_F(CaptureIOProcTest, MalformedBufferIsCountedAndDropped) {
  CaptureIOProc proc("запись микрофона");
  ASSERT_EQ(proc.start(stream, monoFloat, sink.handler()), CaptureStart::started);
  const float sample = 1;
  stream.proc->deliver(&sample, 3);
  proc.stop(stream);
  EXPECT_EQ(proc.malformedBuffers(), 1);
  EXPECT_TRUE(sink.blocks().empty());
  EXPECT_NE(journal.lines().at(0).find("буферов не той формы 1"), std::string::npos);
}

TEST_F(CaptureIOProcTest, AudioTheServerLostIsAMissedCycle) {
  CaptureIOProc proc("запись микрофона");
  ASSERT_EQ(proc.start(stream, monoFloat, sink.handler()), CaptureStart::started);
  stream.send(ramp(100));
  stream.proc->deliver(nullptr, 40 * sizeof(float));
  stream.send(ramp(100));
  ASSERT_TRUE(sink.waitForEvents(2));
  proc.stop(stream);
  EXPECT_EQ(proc.cycles().gaps(), 1);
  EXPECT_EQ(sink.blocks().at(1).time.sampleTime, 140.0);
}

TEST_F(CaptureIOProcTest, ServerEndReportedOnceAfterQueuedBlocks) {
  CaptureIOProc proc("запись микрофона");
  ASSERT_EQ(proc.start(stream, monoFloat, sink.handler(), sink.endHandler()),
            CaptureStart::started);
  sink.hold();
  stream.send(ramp(8));
  ASSERT_TRUE(sink.waitForEvents(1));
  stream.send(ramp(8));
  stream.proc->streamEnded(12);
  sink.release();
  ASSERT_TRUE(sink.waitForEvents(3));
  proc.stop(stream);
  EXPECT_EQ(sink.events(), (std::vector<std::string>{"block", "block", "end"}));
  EXPECT_EQ(sink.ended()->status(), 12);
  EXPECT_EQ(sink.ended()->context(), "запись микрофона");
}

TEST_F(CaptureIOProcTest, FailedStartLeavesTheRecordStartable) {
  CaptureIOProc proc("запись микрофона");
  stream.failStart = AudioServerError(5, "запуск микрофона");
  EXPECT_THROW((void)proc.start(stream, monoFloat, sink.handler()), AudioServerError);
  EXPECT_FALSE(proc.isRunning());
  stream.failStart.reset();
  EXPECT_EQ(proc.start(stream, monoFloat, sink.handler()), CaptureStart::started);
  proc.stop(stream);
  EXPECT_EQ(journal.lines().size(), 1u);  // the failed start wrote nothing
}

TEST_F(CaptureIOProcTest, BlocksCarryTheFormatTheStreamRuns) {
  stream.running = OwnedPCMFormat{PcmSampleFormat::float32, true, 2, 48000};
  CaptureIOProc proc("запись микрофона");
  ASSERT_EQ(proc.start(stream, monoFloat, sink.handler()), CaptureStart::started);
  stream.send(ramp(8));
  ASSERT_TRUE(sink.waitForEvents(1));
  proc.stop(stream);
  EXPECT_EQ(sink.blocks().at(0).format, *stream.running);
  EXPECT_EQ(sink.blocks().at(0).frameCount, 4u);
}

TEST_F(CaptureIOProcTest, StopWhenIdleWritesNothing) {
  CaptureIOProc proc("запись микрофона");
  proc.stop(stream);
  EXPECT_EQ(stream.stops, 0);
  EXPECT_TRUE(journal.lines().empty());
}

}  // namespace
}  // namespace zandurex
