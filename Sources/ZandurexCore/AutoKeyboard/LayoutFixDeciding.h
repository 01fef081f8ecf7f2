#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "AutoKeyboard/AutoKeyboardSettings.h"
#include "AutoKeyboard/LayoutFixConversion.h"
#include "AutoKeyboard/LayoutFixKeyClasses.h"
#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex {

// The records of the single decisions, each declared with its own bridge.
struct LayoutFixSentenceRequest;
struct LayoutFixSentenceDecision;
struct LayoutFixWordRequest;
struct LayoutFixCandidates;  // the first word phase: an optional skip reason and the checks
struct LayoutFixAnswer;
struct LayoutFixDecision;
struct LayoutFixInsideWordRequest;
struct LayoutFixInsideWordAnswer;
struct LayoutFixTypoRequest;
struct LayoutFixTypoDecision;
struct LayoutFixTypoRecheckRequest;
struct LayoutFixRecheckDecision;
enum class Choice;  // the layout judge's pick between two readings

// Every layout-fix decision the live corrector and the lessons ask of the core
// library. No operation throws: no answer means the core refused or its answer
// did not read, and the caller leaves the text as it is. Operations run
// synchronously on the caller's thread unless said otherwise; holders take
// this interface so that a test double can stand in for LayoutFixCore.
class LayoutFixDeciding {
 public:
  virtual ~LayoutFixDeciding() = default;

  // The sentence check off the caller's thread; `completion` gets one answer
  // (none when `stop` was requested first, without asking the core).
  virtual void sentenceAsync(const LayoutFixSentenceRequest& request, std::stop_token stop,
                             std::function<void(std::optional<LayoutFixSentenceDecision>)> completion) const;
  // Without an own implementation: no decision, so the text never changes.
  virtual std::optional<LayoutFixSentenceDecision> sentence(const LayoutFixSentenceRequest& request) const;

  virtual std::optional<LayoutFixKeyClasses> keyClasses(const std::vector<LayoutFixLayout>& layouts,
                                                        const std::vector<std::string>& pairs,
                                                        const AutoKeyboardSettings::LookBack& lookBack) const = 0;

  virtual std::optional<LayoutFixCandidates> candidates(const LayoutFixWordRequest& request) const = 0;
  virtual std::optional<LayoutFixDecision> decide(const LayoutFixWordRequest& request,
                                                  const std::vector<LayoutFixAnswer>& known,
                                                  std::optional<Choice> judge) const = 0;

  // Retypes `text` key by key from layout `from` to layout `to`; nothing when
  // either is not among `layouts`.
  virtual std::optional<std::string> convert(const std::string& text, const std::string& from, const std::string& to,
                                             const std::vector<LayoutFixLayout>& layouts) const = 0;
  // Finds the layout a text (or with `lastWord`, its last word) was typed in
  // from its letters and converts it to the partner layout of `pairs`.
  // Nothing when the core refused or found nothing to convert. The absent
  // optional strings are left out of the request, never sent as null.
  virtual std::optional<LayoutFixConversion> convertByLetters(
      const std::string& text, const std::optional<std::string>& current, const std::vector<std::string>& pairs,
      const std::optional<std::string>& preferredCyrillic, const std::optional<std::string>& asciiCapableLayoutID,
      const std::vector<LayoutFixLayout>& layouts, bool lastWord, bool atStart,
      const std::optional<std::string>& rightText) const;

  virtual std::optional<LayoutFixInsideWordAnswer> insideWord(const LayoutFixInsideWordRequest& request) const = 0;
  virtual std::optional<LayoutFixTypoDecision> typo(const LayoutFixTypoRequest& request) const = 0;
  virtual std::optional<LayoutFixRecheckDecision> typoRecheck(const LayoutFixTypoRecheckRequest& request) const = 0;
  // Installs a word set for "en", "ru" or "uk"; false when the core refuses it.
  virtual bool loadLexicon(const std::string& language, std::span<const unsigned char> data) const = 0;
};

}  // namespace zandurex
