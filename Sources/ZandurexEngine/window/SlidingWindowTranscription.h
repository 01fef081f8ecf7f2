#pragma once
// Helpers around a window recogniser: a whole recording through a dictation
// window session, and the word timings of its updates.
#include <memory>
#include <span>
#include <vector>

#include "live/SlidingWindowRecognizing.h"
#include "live/StreamingTextUpdate.h"
#include "recognition/RecognizedAudio.h"

namespace zandurex {

class SlidingWindowTranscription {
 public:
  SlidingWindowTranscription() = delete;

  // Streams all samples through the recogniser (started here, not cleaned
  // up) and answers the transcript gathered from its windows. Throws the
  // recogniser's errors. Blocks.
  static RecognizedAudio run(std::shared_ptr<SlidingWindowRecognizing> recognizer, std::span<const float> samples);

  // Tokens merged into words: a token opening with a space or "▁" starts a
  // word (the mark is dropped), any other continues the current one.
  static std::vector<RecognizedWord> groupIntoWords(const std::vector<TokenTiming>& tokens);

  // Words cleaned of unknown-token marks; words left empty are dropped.
  static std::vector<RecognizedWord> cleanedWords(const std::vector<RecognizedWord>& words);
};

}  // namespace zandurex
