#pragma once
#include <cstdint>

namespace zandurex {

// What a final recognition did with the vocabulary, for the journal.
struct VocabularyDecision {
  std::int64_t terms = 0;     // terms in the vocabulary at the recognition
  std::int64_t prepared = 0;  // terms that went into a boost context
  float minSimilarity = 0;    // the context's minimum similarity; 0 without a context
  bool ctcReady = false;      // whether the vocabulary model was loaded
  bool operator==(const VocabularyDecision&) const = default;
};

}  // namespace zandurex
