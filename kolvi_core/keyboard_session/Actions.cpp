// What the user asks for directly (convert, undo, text inserted by the host),
// and the host's receipts for applied edits.
#include <algorithm>
#include <array>

#include "keyboard_session/Session.h"
#include "layout_fix/transformations/Transformations.h"

namespace kolvi::keyboard_session {

namespace {

constexpr std::uint64_t kUndoRightLimit = 64;

bool modifier_timeout(const Event& reply) {
  return reply.text("status") == "modifierTimeout" || reply.text("reason") == "modifierTimeout";
}

}  // namespace

void Session::explicit_action(const Event& event, Json& commands) {
  if (const auto token = event.text("targetToken")) observe_target(token, commands);
  if (!may_act()) return;
  input_seq_ = event.seq;
  const auto kind = event.text("kind");
  Intent intent;
  if (kind == "convert") {
    cancel("explicitAction", commands);
    undo_.reset();
    intent.kind = IntentKind::Manual;
    start_operation(std::move(intent), commands);
  } else if (kind == "undo") {
    if (!undo_) return;
    cancel("explicitAction", commands);
    intent.kind = IntentKind::Undo;
    start_operation(std::move(intent), commands);
  } else if (kind == "externalInsert") {
    cancel("externalInsert", commands);
    auto slot = std::move(undo_);
    undo_.reset();
    reset("externalInsert", commands);
    word_broken_ = true;
    const Json* extra = event.field("extra");
    const bool preserve = extra && extra->is_object() && extra->value("preserveUndo", Json()) == Json(true);
    if (preserve && slot && slot->position) undo_ = std::move(slot);
  }
}

void Session::start_undo(Operation& operation, Json& commands) {
  if (field_) operation.field = *field_;
  operation.caret_adjacent =
      (field_ && (field_->kind == FieldKind::Keys || field_->kind == FieldKind::Terminal)) || config_.windows();
  if (!undo_ || undo_->target != target_) return;
  const UndoSlot& slot = *undo_;
  Edit edit = Edit::make(slot.is_redo ? "redo" : "undo", slot.applied + slot.trailing, slot.original + slot.trailing);
  if (slot.pasted) edit.original = *slot.pasted + slot.trailing;
  edit.switch_to = slot.layout_before;
  edit.expected_right = slot.expected_right;
  edit.paste = layout_fix::transformations::needs_paste(edit.replacement);
  if (!slot.position) return prepare(operation, std::move(edit), commands);
  Json payload{{"mode", "verify"},
               {"leftLimitUtf16", utf16(edit.expected)},
               {"rightLimitUtf16", slot.drop_at_next_boundary ? kUndoRightLimit : 0},
               {"expectedSuffix", edit.expected},
               {"positionToken", *slot.position}};
  if (!slot.trailing.empty()) payload["extra"] = Json{{"trailingUtf16", utf16(slot.trailing)}};
  operation.edit = std::move(edit);
  operation.request(2, "ReadText", std::move(payload), commands);
}

bool Session::receipt_timeout(const Event& event, Json& commands) {
  if (!edit_in_flight_ || !edit_in_flight_->stamp.matches(event) ||
      event.integer("timerId") != edit_in_flight_->stamp.request_id || now_ < edit_in_flight_->deadline) {
    return false;
  }
  const EditInFlight sent = std::move(*edit_in_flight_);
  edit_in_flight_.reset();
  if (operation_ && operation_->stamp == sent.stamp) {
    reset("sendWatchTimeout", commands);
    word_broken_ = true;
  }
  commands.push_back(
      sent.stamp.command("ReportEffect", Json{{"reason", "sendWatchTimeout"}, {"status", "unconfirmed"}, {"sound", false}}));
  return true;
}

void Session::edit_result(const Event& event, Json& commands) {
  static const std::array<std::string_view, 5> kStatuses = {"confirmed", "unconfirmed", "sent", "notSent", "partial"};
  const auto status = event.text("status");
  if (!edit_in_flight_ || !edit_in_flight_->stamp.matches(event) || !status ||
      std::find(kStatuses.begin(), kStatuses.end(), *status) == kStatuses.end()) {
    return;
  }
  const EditInFlight sent = std::move(*edit_in_flight_);
  edit_in_flight_.reset();
  const bool applied = operation_ && operation_->stamp.matches(event) && operation_->stage == 10;
  const bool admitted = applied && admits(*operation_);

  const bool sound = *status == "confirmed" && admitted && config_.setting_true("sound");
  if (*status != "notSent") {
    Json payload{{"reason", sent.reason}, {"status", *status}, {"sound", sound}};
    const bool typo = sent.reason == "typo" || sent.reason == "recheck" || sent.reason == "layoutTypo";
    const Json& name = config_.setting(typo ? "typoCorrectionSound" : "correctionSound");
    if (sound && name.is_string()) payload["extra"] = Json{{"soundName", name}};
    commands.push_back(sent.stamp.command("ReportEffect", std::move(payload)));
  }
  if (!admitted) return;

  Operation operation = std::move(*operation_);
  operation_.reset();
  if (!operation.edit) return;
  const Edit edit = std::move(*operation.edit);
  operation.edit.reset();
  if (*status == "notSent") {
    if (operation.intent.kind == IntentKind::Undo && !modifier_timeout(event)) undo_.reset();
    pending_switch_.reset();
    return;
  }
  const auto method = event.text("method");
  const bool consistent = method && method_consistent(*method, operation.allowed_method, edit.paste);
  const bool sent_done = *status == "sent" && consistent && !edit.paste &&
                         (*method == "range" || edit.use_selection || operation.field.kind == FieldKind::Keys ||
                          operation.field.kind == FieldKind::Terminal || (operation.snapshot && event.text("positionToken")));
  if ((*status == "confirmed" && consistent) || sent_done) {
    if (const auto actual = event.text("actualLayout")) config_.observe(actual);
    finish_edit(operation, edit, event, commands);
    return;
  }
  undo_.reset();
  drop_history();
  word_broken_ = true;
}

}  // namespace kolvi::keyboard_session
