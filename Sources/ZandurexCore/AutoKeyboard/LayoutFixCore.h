#pragma once

#include "AutoKeyboard/LayoutFixDeciding.h"

namespace zandurex {

// LayoutFixDeciding over the core library, without state: each operation
// sends one request through CoreBridge::tolerated with the called function's
// name as the door and the shared refusal ledger. Any number of values may
// exist, on any thread. Each operation is defined beside its own records.
class LayoutFixCore final : public LayoutFixDeciding {
 public:
  std::optional<LayoutFixSentenceDecision> sentence(const LayoutFixSentenceRequest& request) const override;
  std::optional<LayoutFixKeyClasses> keyClasses(const std::vector<LayoutFixLayout>& layouts,
                                                const std::vector<std::string>& pairs,
                                                const AutoKeyboardSettings::LookBack& lookBack) const override;
  std::optional<LayoutFixCandidates> candidates(const LayoutFixWordRequest& request) const override;
  std::optional<LayoutFixDecision> decide(const LayoutFixWordRequest& request,
                                          const std::vector<LayoutFixAnswer>& known,
                                          std::optional<Choice> judge) const override;
  std::optional<std::string> convert(const std::string& text, const std::string& from, const std::string& to,
                                     const std::vector<LayoutFixLayout>& layouts) const override;
  std::optional<LayoutFixInsideWordAnswer> insideWord(const LayoutFixInsideWordRequest& request) const override;
  std::optional<LayoutFixTypoDecision> typo(const LayoutFixTypoRequest& request) const override;
  std::optional<LayoutFixRecheckDecision> typoRecheck(const LayoutFixTypoRecheckRequest& request) const override;
  bool loadLexicon(const std::string& language, std::span<const unsigned char> data) const override;
};

}  // namespace zandurex
