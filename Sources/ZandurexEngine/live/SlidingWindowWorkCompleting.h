#pragma once
// A window recogniser that can tell when the inference its earlier calls
// started has completed, so that a scheduler can hold the shared recogniser
// for exactly that long.
#include "live/SlidingWindowRecognizing.h"

namespace zandurex {

class SlidingWindowWorkCompleting : public SlidingWindowRecognizing {
 public:
  // Returns once every inference started by earlier calls has completed.
  virtual void awaitInferenceCompletion() = 0;
};

}  // namespace zandurex
