#pragma once

namespace zandurex {

// `final`: the text becomes the result, and the vocabulary decision is
// recorded. `draft`: an interim text of the live draft; nothing is recorded.
enum class RecognitionPurpose { final, draft };

}  // namespace zandurex
