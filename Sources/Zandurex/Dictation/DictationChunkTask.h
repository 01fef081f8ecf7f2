#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "Dictation/DictationController.h"
#include "Dictation/DictationFinalClaimCleanup.h"

namespace zandurex {

// One closed chunk on its way to a piece. Main thread only; the chain of
// tasks runs them strictly in enqueue order.
struct DictationController::ChunkTask {
  using Cut = std::stop_callback<std::function<void()>>;

  SpeechChunkEvent chunk;
  std::int64_t generation = 0;
  std::int64_t number = 0;  // 1-based within the dictation
  double enqueuedAt = 0;
  std::optional<std::int64_t> draftNumber;
  std::string liveDraftID;
  std::shared_ptr<DictationFinalClaimCleanup> claim;
  std::stop_source cancel;
  // A cancel gives the claim back at once and cuts a readiness hold short.
  std::optional<Cut> releaseOnCancel;
  std::optional<Cut> cutHold;
  bool ended = false;
  std::vector<std::function<void()>> whenEnded;
  // The live-draft chunk is settled once, with the text delivered or none.
  bool settleOwed = true;
  std::optional<std::string> owedText;

  double seconds() const { return double(chunk.samples.size()) / 16'000; }
};

}  // namespace zandurex
