#include "dictation/DictationPressMode.h"

#include <memory>
#include <string>

#include "bridge/CoreBridge.h"
#include "bridge/RequiredCall.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct PressConstants {
  double holdThresholdSeconds = 0;
  double pollIntervalSeconds = 0;
};
ZANDUREX_JSON_RECORD(PressConstants, holdThresholdSeconds, pollIntervalSeconds)

struct PressModeRequest {
  std::string source;
  std::optional<double> releasedAfterSeconds;
  double elapsedSeconds = 0;
  std::optional<bool> modifierHeld;
};
ZANDUREX_JSON_RECORD(PressModeRequest, source, releasedAfterSeconds, elapsedSeconds, modifierHeld)

struct PressModeAnswer {
  std::string mode;
};
ZANDUREX_JSON_RECORD(PressModeAnswer, mode)

struct HoldPollRequest {
  std::vector<bool> samples;
  double elapsedSeconds = 0;
};
ZANDUREX_JSON_RECORD(HoldPollRequest, samples, elapsedSeconds)

struct HoldPollAnswer {
  std::string verdict;
};
ZANDUREX_JSON_RECORD(HoldPollAnswer, verdict)

struct AnswerRelease {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};

const PressConstants& constants() {
  static const PressConstants value = [] {
    const std::unique_ptr<char, AnswerRelease> answer(kolvi_dictation_press_constants());
    if (!answer) coreContractBroken("kolvi_dictation_press_constants");
    return requiredDecode<PressConstants>(answer.get(), "kolvi_dictation_press_constants");
  }();
  return value;
}

template <class Enum, std::size_t N>
std::optional<Enum> named(std::string_view raw, const Enum (&cases)[N]) {
  for (const Enum value : cases) {
    if (rawValue(value) == raw) return value;
  }
  return std::nullopt;
}

constexpr DictationPressMode kModes[] = {DictationPressMode::undecided, DictationPressMode::holdToTalk,
                                         DictationPressMode::secretary};
constexpr HoldPollVerdict kVerdicts[] = {HoldPollVerdict::held, HoldPollVerdict::released,
                                         HoldPollVerdict::pollBroken};

}  // namespace

std::string_view rawValue(DictationPressSource source) {
  return source == DictationPressSource::hotkey ? "hotkey" : "menu";
}

std::string_view rawValue(DictationPressMode mode) {
  switch (mode) {
    case DictationPressMode::undecided:
      return "undecided";
    case DictationPressMode::holdToTalk:
      return "holdToTalk";
    case DictationPressMode::secretary:
      return "secretary";
  }
  return "undecided";
}

std::string_view rawValue(HoldPollVerdict verdict) {
  switch (verdict) {
    case HoldPollVerdict::held:
      return "held";
    case HoldPollVerdict::released:
      return "released";
    case HoldPollVerdict::pollBroken:
      return "pollBroken";
  }
  return "held";
}

double DictationPress::holdThreshold() {
  static const double seconds = constants().holdThresholdSeconds;
  return seconds;
}

double DictationPress::pollInterval() {
  static const double seconds = constants().pollIntervalSeconds;
  return seconds;
}

DictationPressMode DictationPress::resolve(DictationPressSource source, std::optional<double> releasedAfter,
                                           double elapsed, std::optional<bool> modifierHeld,
                                           DictationPressMode previous) {
  const PressModeRequest request{std::string(rawValue(source)), releasedAfter, elapsed, modifierHeld};
  const auto answer = CoreBridge::tolerated<PressModeAnswer>(kolvi_dictation_press_mode, request,
                                                             "kolvi_dictation_press_mode");
  if (!answer) return previous;
  return named(answer->mode, kModes).value_or(DictationPressMode::undecided);
}

HoldPollVerdict DictationPress::judge(const std::vector<bool>& samples, double elapsed, HoldPollVerdict previous) {
  const auto answer = CoreBridge::tolerated<HoldPollAnswer>(kolvi_dictation_hold_poll, HoldPollRequest{samples, elapsed},
                                                            "kolvi_dictation_hold_poll");
  if (!answer) return previous;
  return named(answer->verdict, kVerdicts).value_or(HoldPollVerdict::held);
}

}  // namespace zandurex
