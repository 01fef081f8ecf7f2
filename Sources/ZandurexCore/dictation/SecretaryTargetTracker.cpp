#include "dictation/SecretaryTargetTracker.h"

#include <utility>

namespace zandurex {

SecretaryTargetTracker::SecretaryTargetTracker(std::int32_t pid, std::string identity,
                                               std::shared_ptr<TextTarget> field, Probes probes)
    : targetPID_(pid), identity_(std::move(identity)), lastKnown_(std::move(field)), probes_(std::move(probes)) {}

std::optional<SecretaryTargetTracker> SecretaryTargetTracker::startingFrom(const FocusedTarget& focused,
                                                                           Probes probes) {
  if (!focused.target) return std::nullopt;
  auto identity = probes.identity(focused.pid);
  if (!identity) return std::nullopt;
  return SecretaryTargetTracker(focused.pid, std::move(*identity), focused.target, std::move(probes));
}

SecretaryTargetTracker::CheckResult SecretaryTargetTracker::check() {
  const auto identity = probes_.identity(targetPID_);
  if (!identity || *identity != identity_) return CheckResult::gone;
  const auto focus = probes_.currentFocus();
  if (!focus || focus->pid != targetPID_ || !focus->target) return CheckResult::present;
  if (!focus->target->isSame(*lastKnown_)) return CheckResult::otherFieldFocused;
  lastKnown_ = focus->target;
  return CheckResult::present;
}

SecretaryTargetTracker::PrecedingCharacter SecretaryTargetTracker::precedingCharacter(bool atCaret) const {
  const auto* field = dynamic_cast<const PrecedingTextReadingTarget*>(lastKnown_.get());
  if (!field) return {};
  std::optional<std::int64_t> offset;
  if (atCaret) {
    if (const auto selection = field->selectedRange()) offset = selection->start;
  } else {
    offset = field->characterCount();
  }
  if (!offset) return {};
  if (*offset < 1) return {PrecedingCharacter::Kind::startOfText, {}};
  auto character = field->character(*offset);
  if (!character) return {};
  return {PrecedingCharacter::Kind::character, std::move(*character)};
}

bool SecretaryTargetTracker::isFrontmost() const { return probes_.frontmost(targetPID_); }

bool SecretaryTargetTracker::focusIsOnField() const {
  const auto focused = probes_.focusInsideApp(targetPID_);
  return focused && focused->isSame(*lastKnown_);
}

std::string SecretaryTargetTracker::focusReport() const {
  std::string report = std::string("цель впереди: ") + (isFrontmost() ? "да" : "нет") + ", в фокусе цели: ";
  const auto focused = probes_.focusInsideApp(targetPID_);
  if (!focused) {
    report += "ничего";
  } else {
    report += "?";  // text targets tell no role
    if (focused->isSame(*lastKnown_)) report += " (запомненное)";
  }
  const auto* inspectable = dynamic_cast<const InspectableTextTarget*>(lastKnown_.get());
  report += std::string(", запомненное поле ") + (inspectable && inspectable->characterCount() ? "живо" : "не отвечает");
  return report;
}

}  // namespace zandurex
