#include "AutoKeyboard/LayoutFixSentence.h"

#include <utility>

#include "AutoKeyboard/LayoutFixCore.h"
#include "bridge/CoreBridge.h"
#include "concurrency/SerialExecutor.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

// Runs every sentence decision of the process one at a time, off the
// callers' threads. Lives for the process: never destroyed, so no exit-time
// join waits for a decision under way.
SerialExecutor& sentenceWorker() {
  static SerialExecutor* const worker = new SerialExecutor();
  return *worker;
}

}  // namespace

std::optional<LayoutFixSentenceDecision> LayoutFixSentenceDecision::from(const CoreAnswer& answer) {
  if (answer.action == "readMore") return LayoutFixSentenceDecision{ReadMore{}};
  if (answer.action == "check")
    return LayoutFixSentenceDecision{Check{answer.check.value_or(std::vector<LayoutFixCheck>{})}};
  if (answer.action == "keep") return LayoutFixSentenceDecision{Keep{}};
  if (answer.action == "switchLayout" && answer.switchTo)
    return LayoutFixSentenceDecision{SwitchLayout{*answer.switchTo}};
  if (answer.action == "askJudge" && answer.offset && answer.a && answer.b) {
    return LayoutFixSentenceDecision{AskJudge{*answer.offset, *answer.a, *answer.b}};
  }
  if (answer.action == "replace" && answer.start && answer.length && answer.original && answer.text &&
      answer.wordsChanged) {
    return LayoutFixSentenceDecision{LayoutFixSentenceReplacement{*answer.start, *answer.length, *answer.original,
                                                                  *answer.text, answer.switchTo, *answer.wordsChanged,
                                                                  answer.paste.value_or(false)}};
  }
  return std::nullopt;
}

LayoutFixSentenceRequest::LayoutFixSentenceRequest(std::string text, bool atStart, std::string active,
                                                   std::vector<LayoutFixLayout> layouts,
                                                   const AutoKeyboardSettings& settings,
                                                   std::optional<std::string> preferredCyrillic)
    : text(std::move(text)),
      atStart(atStart),
      active(std::move(active)),
      layouts(std::move(layouts)),
      pairs(settings.pairs),
      preferredCyrillic(std::move(preferredCyrillic)),
      skipLayouts(settings.skipLayouts),
      neverWords(settings.neverWords),
      lookBack(settings.lookBack),
      abbreviations(settings.abbreviations),
      fixTypos(settings.fixTypos) {}

std::optional<LayoutFixSentenceDecision> LayoutFixDeciding::sentence(const LayoutFixSentenceRequest&) const {
  return std::nullopt;
}

void LayoutFixDeciding::sentenceAsync(const LayoutFixSentenceRequest& request, std::stop_token stop,
                                      std::function<void(std::optional<LayoutFixSentenceDecision>)> completion) const {
  // The completion runs on the worker; the decider must outlive the call.
  sentenceWorker().post([this, request, stop = std::move(stop), completion = std::move(completion)] {
    // Checked once, on the worker, before the core is asked; a call under way
    // is not interrupted.
    completion(stop.stop_requested() ? std::nullopt : sentence(request));
  });
}

std::optional<LayoutFixSentenceDecision> LayoutFixCore::sentence(const LayoutFixSentenceRequest& request) const {
  const auto answer = CoreBridge::tolerated<LayoutFixSentenceDecision::CoreAnswer>(kolvi_layout_fix_sentence, request,
                                                                                   "kolvi_layout_fix_sentence");
  if (!answer) return std::nullopt;
  return LayoutFixSentenceDecision::from(*answer);
}

}  // namespace zandurex
