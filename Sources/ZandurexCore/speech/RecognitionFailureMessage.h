#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zandurex {

enum class RecognitionFailureReason { loadFailed, cancelled };

// The message the dictation HUD shows when recognition cannot run, by the
// core library's rule: a localisation key, or none (nothing is shown).
struct RecognitionFailureMessage {
  std::optional<std::string> messageKey;

  static RecognitionFailureMessage lookup(RecognitionFailureReason reason);
  // The reason names the core library knows, in its order.
  static std::vector<std::string> coreReasons();

  friend bool operator==(const RecognitionFailureMessage&, const RecognitionFailureMessage&) = default;
};

}  // namespace zandurex
