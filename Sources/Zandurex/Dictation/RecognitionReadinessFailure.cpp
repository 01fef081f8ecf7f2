#include "Dictation/RecognitionReadinessFailure.h"

namespace zandurex {

RecognitionReadinessFailure RecognitionReadinessFailure::downloadFailed(std::string text) {
  return {Kind::downloadFailed, std::move(text)};
}

RecognitionReadinessFailure RecognitionReadinessFailure::cancelled() { return {Kind::cancelled, {}}; }

RecognitionReadinessFailure RecognitionReadinessFailure::loadFailed() { return {Kind::loadFailed, {}}; }

std::string RecognitionReadinessFailure::description() const {
  switch (kind_) {
    case Kind::downloadFailed:
      return "downloadFailed(text: " + text_ + ")";
    case Kind::cancelled:
      return "cancelled";
    case Kind::loadFailed:
      return "loadFailed";
  }
  return "loadFailed";
}

}  // namespace zandurex
