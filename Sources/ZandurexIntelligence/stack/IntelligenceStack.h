#pragma once

#include <functional>
#include <memory>
#include <string>

#include "AutoKeyboard/LocalLayoutJudge.h"
#include "AutoKeyboard/LocalTypoScorer.h"
#include "AutoKeyboard/ScoringTypoJudge.h"

namespace zandurex {

// The local language-model engine as the layout corrector reaches it. No
// term-judge model can be installed here yet, so the model is never warm:
// every judge and scorer made here answers cold at once, and the corrector's
// rules decide without them. Outcomes go to the diagnostic journal.
// Threading: any thread.
class IntelligenceStack {
 public:
  // Appends one line to the diagnostic journal.
  using Journal = std::function<void(std::string line)>;

  explicit IntelligenceStack(Journal journal);

  // The layout judge of the corrector; reports "autokeyboard judge: " and
  // the outcome's name.
  LocalLayoutJudge makeLayoutJudge() const;

  // Gives the corrector its layout judge, its typo scorer and a scoring typo
  // judge around that same scorer, so the two never run on the model at once.
  template <class Corrector>
  void attachAutoKeyboardJudge(Corrector& corrector) const {
    corrector.judge = std::make_shared<LocalLayoutJudge>(makeLayoutJudge());
    auto scorer = makeTypoScorer();
    corrector.typoScorer = scorer;
    corrector.typoJudge = std::make_shared<ScoringTypoJudge>(scorer);
  }

 private:
  // Named after the term-judge model; reports "autokeyboard typo scorer: "
  // and the outcome's text.
  std::shared_ptr<LocalTypoScorer> makeTypoScorer() const;

  Journal journal_;
};

}  // namespace zandurex
