#pragma once
// Runs the two sides of a meeting (the user's own and the participants')
// through two recognition sessions at the same time and returns both final
// texts. Reads no files and writes nothing; the caller supplies the samples
// and the session maker.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zandurex {

struct MeetingDualStreamArguments {
  std::string mePath;
  std::string participantsPath;
  bool operator==(const MeetingDualStreamArguments&) const = default;

  // The launch arguments without the program path: exactly
  // "--meeting-dual-stream" and two paths.
  static std::optional<MeetingDualStreamArguments> parse(const std::vector<std::string>& arguments);
};

struct DualStreamResult {
  std::string me;
  std::string participants;
  bool operator==(const DualStreamResult&) const = default;
};

// One stream's session; each sees only its own samples, in order.
class DualStreamSession {
 public:
  virtual ~DualStreamSession() = default;
  virtual void feed(std::span<const float> samples) = 0;  // may throw
  virtual std::string finish() = 0;                       // may throw
};

class DualStreamHarness {
 public:
  DualStreamHarness() = delete;

  // Callable from any thread; may throw.
  using MakeSession = std::function<std::unique_ptr<DualStreamSession>()>;

  // `chunkFrames` (at least 1) samples per feed, the last chunk possibly
  // shorter. A failure of either stream stops the other before its next
  // chunk and is thrown once both have ended (the first one seen).
  static DualStreamResult run(std::span<const float> me, std::span<const float> participants,
                              std::size_t chunkFrames, const MakeSession& makeSession);
};

}  // namespace zandurex
