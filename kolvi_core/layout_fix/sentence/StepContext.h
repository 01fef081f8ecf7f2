#pragma once
// What the split and shift steps see of the sentence.
#include "layout_fix/keys/Layout.h"
#include "layout_fix/sentence/SentenceRequest.h"
#include "layout_fix/sentence/SentenceText.h"
#include "layout_fix/sentence/Unit.h"

namespace kolvi::layout_fix::sentence {

struct StepContext {
  const Request& request;
  const Window& window;
  const Units& units;
  const Layouts& layouts;
  const NeverSet& never;
};

// A byte range of the text, its new text and the layout to switch to.
struct Replacement {
  Range range;
  std::string text;
  std::optional<std::string> switch_to;
};

using Replacements = std::vector<Replacement>;

}  // namespace kolvi::layout_fix::sentence
