#pragma once
// The waits, lifetimes, size limits and model deadlines of layout correction,
// the same for every host.
#include "json/Json.h"

namespace kolvi::layout_fix_settings {

inline constexpr int kInsideWordReadLimitChars = 64;
inline constexpr int kLayoutJudgeDeadlineMs = 300;
inline constexpr int kMaxWordKeys = 64;
inline constexpr int kModifierWaitMs = 500;
inline constexpr double kSendWatchLifetimeSeconds = 1.0;
inline constexpr int kTypoScorerDeadlineMs = 250;
inline constexpr int kTypoSettleAttempts = 4;
inline constexpr int kTypoSettlePauseMs = 25;
inline constexpr int kTypoVariantsBudgetMs = 15;
inline constexpr double kUndoLifetimeSeconds = 30.0;
inline constexpr int kUndoTrailingLimitChars = 3;
inline constexpr int kWindowsModifierWaitMs = 2000;

Json timings();

}  // namespace kolvi::layout_fix_settings
