#include <gtest/gtest.h>

#include "app/TerminationReply.h"
#include "concurrency/ManualMainQueue.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

struct ReplyRow {
  std::string name;
  bool hasDownloads;
  std::chrono::milliseconds cancellationTakes;  // negative: never finishes
  std::chrono::milliseconds expectedReplyAt;
};

class ReplyOnce : public testing::TestWithParam<ReplyRow> {};

TEST_P(ReplyOnce, ExactlyOneAnswerWhicheverPathComesFirst) {
  ManualMainQueue queue;
  std::vector<std::chrono::milliseconds> replies;
  const auto start = queue.now();
  TerminationReply::CancelDownloads cancel;
  if (GetParam().hasDownloads) {
    cancel = [&](std::function<void()> done) {
      if (GetParam().cancellationTakes >= 0ms) queue.after(GetParam().cancellationTakes, std::move(done));
    };
  }
  TerminationReply::defer(queue, cancel, [&] {
    replies.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(queue.now() - start));
  });
  queue.drain();
  queue.advance(20s);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies.front(), GetParam().expectedReplyAt);
}

const ReplyRow kReplyRows[] = {
    {"NoDownloadManagerRepliesAtOnce", false, 0ms, 0ms},
    {"QuickCancellationReplies", true, 300ms, 300ms},
    {"HangingCancellationFallsBackAfterFiveSeconds", true, -1ms, 5000ms},
    {"CancellationFinishingLateIsSkipped", true, 7000ms, 5000ms},
    {"BothPathsAtTheSameMoment", true, 5000ms, 5000ms},
};

INSTANTIATE_TEST_SUITE_P(TerminationReply, ReplyOnce, testing::ValuesIn(kReplyRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
