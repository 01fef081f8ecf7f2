#include "layout_fix_settings/Timings.h"

namespace kolvi::layout_fix_settings {

Json timings() {
  return Json{{"insideWordReadLimitChars", kInsideWordReadLimitChars},
              {"layoutJudgeDeadlineMs", kLayoutJudgeDeadlineMs},
              {"maxWordKeys", kMaxWordKeys},
              {"modifierWaitMs", kModifierWaitMs},
              {"sendWatchLifetimeSeconds", kSendWatchLifetimeSeconds},
              {"typoScorerDeadlineMs", kTypoScorerDeadlineMs},
              {"typoSettleAttempts", kTypoSettleAttempts},
              {"typoSettlePauseMs", kTypoSettlePauseMs},
              {"typoVariantsBudgetMs", kTypoVariantsBudgetMs},
              {"undoLifetimeSeconds", kUndoLifetimeSeconds},
              {"undoTrailingLimitChars", kUndoTrailingLimitChars},
              {"windowsModifierWaitMs", kWindowsModifierWaitMs}};
}

}  // namespace kolvi::layout_fix_settings
