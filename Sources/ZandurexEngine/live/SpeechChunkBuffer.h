#pragma once
// Cuts a live 16 kHz mono stream into speech chunks: the voice-activity
// detector runs over blocks of exactly 4096 samples, a chunk opens at a speech
// start and closes at a speech end, or is cut at the maximum chunk length (at
// a quiet spot of its last quarter when there is one), after which the next
// chunk opens at the cut. flush() closes the open chunk at the end of the
// stream and may reach back so that it overlaps the previous one.
//
// Threading: any thread; each call holds the buffer's lock, so a snapshot or
// a setter waits for an append under way. Appends come one after another.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "live/ExactChunkBuffer.h"
#include "vad/VoiceActivityDetecting.h"

namespace zandurex {

struct SpeechChunkEvent {
  std::vector<float> samples;
  bool wasForcedByMaxDuration = false;
  std::int64_t overlapSamples = 0;  // leading samples that already belonged to the previous chunk
  bool mayOverlapPreviousChunk() const { return overlapSamples > 0; }
  bool operator==(const SpeechChunkEvent&) const = default;
};

struct OpenChunkSnapshot {
  std::int64_t chunkID = 0;
  std::vector<float> samples;
  bool operator==(const OpenChunkSnapshot&) const = default;
};

struct SpeechChunkStarted {
  std::vector<float> leadIn;  // the new chunk's audio already buffered
  bool operator==(const SpeechChunkStarted&) const = default;
};

struct SpeechChunkClosed {
  std::optional<SpeechChunkEvent> chunk;  // none when shorter than the minimum
  bool operator==(const SpeechChunkClosed&) const = default;
};

using SpeechChunkLifecycleEvent = std::variant<SpeechChunkStarted, SpeechChunkClosed>;

class SpeechChunkBuffer {
 public:
  static constexpr std::int64_t defaultMaxChunkSamples = 192'000;
  static constexpr std::size_t detectorBlockSamples = 4096;

  SpeechChunkBuffer(std::shared_ptr<const VoiceActivityDetecting> vad, VadSettings config,
                    std::int64_t minChunkSamples, std::int64_t maxChunkSamples);

  std::int64_t maxChunkSamples() const;
  void setMaxChunkSamples(std::int64_t samples);  // from the next detector block
  double minSilenceDuration() const;
  void setMinSilenceDuration(double seconds);     // from the next detector block

  std::optional<OpenChunkSnapshot> openChunkSnapshot() const;

  // The events the samples caused, in order. Throws the detector's errors;
  // the events of that call are then lost, their effects kept.
  std::vector<SpeechChunkLifecycleEvent> append(std::span<const float> samples);
  std::optional<SpeechChunkEvent> flush();

  // The length of a chunk cut at the maximum: the middle of the quietest
  // frame of the last `searchSamples`, when it is quiet enough, else all.
  static std::int64_t forcedCutLength(std::span<const float> samples, std::int64_t searchSamples,
                                      std::int64_t frameSamples, double quietRatio);

 private:
  std::vector<float> slice(std::int64_t from, std::int64_t to) const;
  std::int64_t receivedEnd() const;
  SpeechChunkClosed closeOpenChunk(std::int64_t end, bool forced);
  void trimHead();

  const std::shared_ptr<const VoiceActivityDetecting> vad_;
  const std::int64_t minChunkSamples_;

  mutable std::mutex mutex_;
  VadSettings config_;
  std::int64_t maxChunkSamples_;
  ExactChunkBuffer chunker_{detectorBlockSamples};
  std::vector<float> everything_;
  std::int64_t analysedEnd_ = 0;
  std::int64_t droppedSamples_ = 0;
  VadStreamState state_;
  std::optional<std::int64_t> speechStartIndex_;
  std::int64_t chunkID_ = 0;
  std::optional<std::int64_t> lastClosedChunkEnd_;
};

}  // namespace zandurex
