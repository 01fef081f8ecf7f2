#include "AutoKeyboard/LastFixForReport.h"

#include "AutoKeyboard/Utf16Text.h"

namespace zandurex {

LastFixForReport::LastFixForReport(Sources sources) : sources_(std::move(sources)) {}

void LastFixForReport::undoSlotChanged(const std::optional<UndoSlot>& previous, const std::optional<UndoSlot>& current) {
  if (!current || current->undone || current->redo.paste || current->fromTemplatePicker) return;
  // A change of other fields only, such as the trailing text, is the same fix.
  if (previous && previous->edit == current->edit && previous->redo == current->redo) return;
  const auto& system = *sources_.system;
  if (!system.allowsReport()) return;
  if (current->fieldIdentity && containsPrivateTemplate(*current->fieldIdentity)) return;
  lastFix_ = RememberedFix{{utf8Text(current->edit.text), utf8Text(current->redo.text)},
                           system.now(),
                           current->appPID,
                           current->fieldIdentity};
}

void LastFixForReport::expireLastFix() {
  if (lastFix_ && (!sources_.system->allowsReport() || !isFresh(*lastFix_))) lastFix_.reset();
}

std::optional<KeyboardReportDraft::Fix> LastFixForReport::fixForReport() const {
  if (!lastFix_ || !isFresh(*lastFix_)) return std::nullopt;
  if (lastFix_->appPID) {
    const auto front = sources_.system->frontmostApp();
    if (!front || front->pid != *lastFix_->appPID) return std::nullopt;
  }
  if (lastFix_->fieldIdentity && sources_.focusedFieldIdentity() != lastFix_->fieldIdentity) return std::nullopt;
  return lastFix_->fix;
}

std::string LastFixForReport::sentenceBeforeCaret() const {
  const auto& system = *sources_.system;
  if (system.isSecureInput() || system.isDictating() || sources_.excludedAppInFront()) return {};
  const auto snapshot = sources_.layoutSnapshot(sentenceLimit);
  if (!snapshot || snapshot->field.isSecure || snapshot->field.isSearchOrAddressBar) return {};
  if (containsPrivateTemplate(snapshot->field.identity)) return {};
  return KeyboardReportDraft::lastSentence(utf8Text(snapshot->text));
}

bool LastFixForReport::containsPrivateTemplate(std::int64_t fieldIdentity) const {
  if (pickedTemplateFields_.contains(fieldIdentity)) return true;
  return sources_.hasPastedTemplate && sources_.hasPastedTemplate(fieldIdentity);
}

bool LastFixForReport::isFresh(const RememberedFix& fix) const {
  return sources_.system->now() - fix.at <= freshSeconds;
}

}  // namespace zandurex
