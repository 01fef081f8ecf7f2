// The space bar as a trigger: its key-down is held back until it is clear
// whether a gesture forms, then consumed or replayed.
#include <algorithm>

#include "triggers/GestureMachine.h"

namespace zandurex {

Verdict GestureMachine::verdictFor(std::optional<CharacterPress> state) {
  return state && *state != CharacterPress::replayed ? Verdict::swallow : Verdict::pass;
}

std::optional<Replay> GestureMachine::releaseReplay(std::optional<CharacterPress> state, bool usedCharacter) {
  if (state == CharacterPress::buffered && !usedCharacter) return Replay::downAndUp;
  return std::nullopt;
}

void GestureMachine::replayCharacterIfBuffered(const TriggerKeyID& key) {
  auto* press = pressOf(key);
  if (!press || press->character != CharacterPress::buffered) return;
  press->character = CharacterPress::replayed;
  pendingCharacterReplay_ = Replay::downOnly;
}

void GestureMachine::cancelCharacterGestures() {
  // A space tap followed by typing is no double tap.
  std::erase_if(firstTaps_, [](const FirstTap& tap) { return tap.source.key.isCharacterKey(); });
  const auto space = TriggerKeyID::key(TriggerKeyID::characterKeyCode);
  auto* press = pressOf(space);
  if (!press || press->character != CharacterPress::buffered) return;
  const bool wasSecond = press->phase.kind == Phase::Kind::second;
  const auto tap = press->phase.second.tap;
  press->phase = Phase{};
  replayCharacterIfBuffered(space);
  if (wasSecond) finishTap(tap, std::nullopt);
}

}  // namespace zandurex
