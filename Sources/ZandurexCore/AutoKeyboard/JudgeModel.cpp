#include "AutoKeyboard/JudgeModel.h"

namespace zandurex {

std::string_view name(JudgeOutcome outcome) {
  switch (outcome) {
    case JudgeOutcome::answered:
      return "answered";
    case JudgeOutcome::timeout:
      return "timeout";
    case JudgeOutcome::cold:
      return "cold";
    case JudgeOutcome::busy:
      return "busy";
    case JudgeOutcome::unclear:
      return "unclear";
  }
  return "unclear";
}

}  // namespace zandurex
