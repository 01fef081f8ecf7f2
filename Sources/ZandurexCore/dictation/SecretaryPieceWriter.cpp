#include "dictation/SecretaryPieceWriter.h"

#include <cctype>

#include "dictation/DictationTranscript.h"

namespace zandurex {

namespace {

bool isWhitespace(const std::string& character) {
  return !character.empty() && (character == "\u00a0" || (character.size() == 1 && std::isspace(character[0])));
}

// The user's own space in front of the place counts; any other character
// there may be the user's typing, so the last one we wrote decides. Before
// our first write the field's own text decides: the first piece must not be
// glued to it.
std::optional<std::string> previousForJoining(const SecretaryTargetTracker::PrecedingCharacter& read,
                                              const SecretaryProgress& progress) {
  using Kind = SecretaryTargetTracker::PrecedingCharacter::Kind;
  if (read.kind == Kind::startOfText) return std::nullopt;
  if (read.kind == Kind::character && (isWhitespace(read.character) || !progress.lastInsertedCharacter)) {
    return read.character;
  }
  return progress.lastInsertedCharacter;
}

}  // namespace

SecretaryWritePlan writeSecretaryPiece(SecretaryTargetTracker& tracker, const SecretaryProgress& progress,
                                       const std::string& text, bool commandHeld, bool secureInput) {
  SecretaryWritePlan plan;
  if (secureInput) {
    plan.kind = SecretaryWritePlan::Kind::waiting;
    plan.wait = SecretaryWritePlan::Wait::secureInput;
    plan.combined = textToPreserve(progress.pendingPiece, text, progress.lastInsertedCharacter);
    return plan;
  }
  if (tracker.check() == SecretaryTargetTracker::CheckResult::gone) {
    plan.kind = SecretaryWritePlan::Kind::gone;
    plan.combined = textToPreserve(progress.pendingPiece, text, progress.lastInsertedCharacter);
    return plan;
  }
  const auto previous = previousForJoining(tracker.precedingCharacter(commandHeld), progress);
  plan.combined = textToPreserve(progress.pendingPiece, text, previous);
  const auto seam = DictationTranscript::seam(previous, plan.combined);
  if (!seam) return plan;
  plan.toAppend = seam->toAppend;
  plan.lastCharacter = seam->lastCharacter;

  const auto& field = tracker.lastKnown();
  bool endWriteUnavailable = progress.endInsertUnavailable;
  if (!endWriteUnavailable && !commandHeld) {
    auto* endWriting = dynamic_cast<EndInsertingTextTarget*>(field.get());
    if (endWriting && endWriting->insertAtEndKeepingSelection(plan.toAppend)) {
      plan.kind = SecretaryWritePlan::Kind::written;
      return plan;
    }
    plan.endWriteRefused = true;
    endWriteUnavailable = true;
  }
  if (tracker.isFrontmost() && tracker.focusIsOnField()) {
    plan.kind = SecretaryWritePlan::Kind::paste;
    if (endWriteUnavailable && !commandHeld) {
      auto* caretMoving = dynamic_cast<CaretToEndTextTarget*>(field.get());
      plan.caretMovedByField = caretMoving && caretMoving->moveCaretToEnd();
      plan.caretNeedsKey = !plan.caretMovedByField;
    }
    return plan;
  }
  plan.focusReport = tracker.focusReport();
  auto* appendable = dynamic_cast<AppendableTextTarget*>(field.get());
  if (appendable && appendable->append(plan.toAppend)) {
    plan.kind = SecretaryWritePlan::Kind::written;
    return plan;
  }
  plan.kind = SecretaryWritePlan::Kind::waiting;
  plan.wait = SecretaryWritePlan::Wait::focusLost;
  return plan;
}

}  // namespace zandurex
