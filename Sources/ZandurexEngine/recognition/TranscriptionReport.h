#pragma once
// A recognition result as a self-describing JSON document, for exporting:
// text offsets in UTF-16 code units, times, confidences, words and warnings
// about what the document cannot carry. A pure function of the result.
#include <stdexcept>
#include <string>

#include "recognition/RecognizedAudio.h"

namespace zandurex {

class TranscriptionReport {
 public:
  // A time or confidence that is not finite has no JSON form.
  struct NonFiniteNumber : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  TranscriptionReport(RecognizedAudio audio, std::string producer);

  // Pretty-printed UTF-8 JSON with sorted keys and unescaped slashes. Throws
  // NonFiniteNumber; no partial document is returned.
  std::string jsonData() const;

 private:
  RecognizedAudio audio_;
  std::string producer_;
};

}  // namespace zandurex
