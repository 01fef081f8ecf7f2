#pragma once
// The draft state of one live phrase stream: which chunk is open, when its
// next recurrent draft is due, the draft in flight and the line shown. A
// plain value: copy it to undo a request that came to nothing.
//
// This form paces requests and keeps each chunk's latest draft as the
// line's tail; it confirms nothing and never trips on its own (the phrase
// sessions' shared fuse does that).
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace zandurex {

struct LiveDraftLine {
  std::string confirmed;
  std::string tail;
  bool operator==(const LiveDraftLine&) const = default;
};

enum class LiveDraftMode { secretary };

class LiveDraftModel {
 public:
  // How often drafts are asked for while a chunk grows.
  enum class Pace { recording, dictation };

  struct Request {
    std::int64_t number;
    std::int64_t chunkID;
    bool operator==(const Request&) const = default;
  };

  LiveDraftModel(LiveDraftMode mode, Pace pace);

  // Clears chunks, requests and drafts.
  void startSession();
  void beginChunk(std::int64_t chunkID);
  // A numbered request for the open chunk when a step is due and none is in
  // flight. A due step always moves the next step time on.
  std::optional<Request> nextRequest(double chunkSeconds, double nowMilliseconds);
  // Records a request's text as its chunk's draft; the open chunk's line.
  std::optional<LiveDraftLine> accept(const std::string& text, const Request& request, double durationMilliseconds);
  std::optional<LiveDraftLine> line() const;
  void closeChunk(std::int64_t chunkID);

  // Milliseconds from a due step to the next one.
  static double stepMilliseconds(Pace pace, double chunkSeconds);

 private:
  Pace pace_;
  bool isActive_ = false;
  std::optional<std::int64_t> openChunk_;
  std::optional<double> nextStepMilliseconds_;
  std::optional<Request> inFlight_;
  std::int64_t requestCount_ = 0;
  std::map<std::int64_t, std::string> drafts_;
  std::set<std::int64_t> closedChunks_;
};

}  // namespace zandurex
