#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "vad/VoiceActivityDetecting.h"

namespace zandurex::test {

// A detector that answers, for the n-th block it is given, the event the test
// scripted for that block.
class ScriptedDetector final : public VoiceActivityDetecting {
 public:
  explicit ScriptedDetector(std::map<int, VadStreamEvent> script) : script_(std::move(script)) {}

  VadStreamResult processStreamingChunk(std::span<const float> chunk, VadStreamState state, const VadSettings&, bool,
                                        int) const override {
    EXPECT_EQ(chunk.size(), 4096u);
    const int block = calls++;
    const auto found = script_.find(block);
    return {std::move(state), found == script_.end() ? std::nullopt : std::optional(found->second), false};
  }

  mutable int calls = 0;

 private:
  std::map<int, VadStreamEvent> script_;
};

inline VadStreamEvent speechStart(std::int64_t at) { return {VadStreamEvent::Kind::speechStart, at, std::nullopt, false}; }
inline VadStreamEvent speechEnd(std::int64_t at) { return {VadStreamEvent::Kind::speechEnd, at, std::nullopt, false}; }

}  // namespace zandurex::test
