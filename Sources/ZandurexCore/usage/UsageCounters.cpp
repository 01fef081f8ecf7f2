#include "usage/UsageCounters.h"

namespace zandurex {

std::string_view rawValue(DictationFailureReason reason) {
  switch (reason) {
    case DictationFailureReason::noSpeech:
      return "no_speech";
    case DictationFailureReason::modelLoad:
      return "model_load";
    case DictationFailureReason::cancelled:
      return "cancelled";
  }
  return "no_speech";
}

}  // namespace zandurex
