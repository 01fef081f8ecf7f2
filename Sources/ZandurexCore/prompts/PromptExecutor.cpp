#include "prompts/PromptExecutor.h"

namespace zandurex {

std::string printed(const RewriteResult& result) {
  switch (result.refusal) {
    case RewriteRefusal::failed:
      return "failed(" + result.failureText + ")";
    case RewriteRefusal::unsupportedDevice:
      return "unsupportedDevice";
    case RewriteRefusal::disabledBySystem:
      return "disabledBySystem";
    case RewriteRefusal::modelDownloading:
      return "modelDownloading";
    case RewriteRefusal::refusedContent:
      return "refusedContent";
    case RewriteRefusal::timedOut:
      return "timedOut";
    case RewriteRefusal::paused:
      return "paused";
    case RewriteRefusal::tooLong:
      return "tooLong";
  }
  return "failed";
}

}  // namespace zandurex
