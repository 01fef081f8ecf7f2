#include "harness/DualStreamHarness.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <stop_token>
#include <thread>

#include "concurrency/CancellationError.h"

namespace zandurex {

namespace {

std::string runStream(std::span<const float> samples, std::size_t chunkFrames, DualStreamSession& session,
                      std::stop_token stop) {
  for (std::size_t offset = 0; offset < samples.size(); offset += chunkFrames) {
    if (stop.stop_requested()) throw CancellationError();
    session.feed(samples.subspan(offset, std::min(chunkFrames, samples.size() - offset)));
  }
  if (stop.stop_requested()) throw CancellationError();
  return session.finish();
}

}  // namespace

std::optional<MeetingDualStreamArguments> MeetingDualStreamArguments::parse(const std::vector<std::string>& arguments) {
  if (arguments.size() != 3 || arguments[0] != "--meeting-dual-stream") return std::nullopt;
  return MeetingDualStreamArguments{arguments[1], arguments[2]};
}

DualStreamResult DualStreamHarness::run(std::span<const float> me, std::span<const float> participants,
                                        std::size_t chunkFrames, const MakeSession& makeSession) {
  const std::unique_ptr<DualStreamSession> meSession = makeSession();
  const std::unique_ptr<DualStreamSession> participantsSession = makeSession();
  chunkFrames = std::max<std::size_t>(chunkFrames, 1);

  std::stop_source stop;
  std::mutex mutex;
  std::exception_ptr firstFailure;
  DualStreamResult result;
  const auto stream = [&](std::span<const float> samples, DualStreamSession& session, std::string& text) {
    try {
      text = runStream(samples, chunkFrames, session, stop.get_token());
    } catch (...) {
      std::lock_guard lock(mutex);
      if (!firstFailure) firstFailure = std::current_exception();
      stop.request_stop();  // the other stream ends before its next chunk
    }
  };
  {
    std::jthread participantsStream(stream, participants, std::ref(*participantsSession), std::ref(result.participants));
    stream(me, *meSession, result.me);
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
  return result;
}

}  // namespace zandurex
