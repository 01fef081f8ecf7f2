// Turning a decided correction into commands: prepare, apply, confirm; the
// layout switch; the undo slot a confirmed correction leaves.
#include "keyboard_session/Session.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::keyboard_session {

namespace {

namespace text = layout_fix::text;

constexpr std::uint64_t kModifierWaitMs = 500;
constexpr std::uint64_t kWindowsModifierWaitMs = 2000;
constexpr std::uint64_t kSendWatchMs = 1000;
constexpr std::uint64_t kUndoLifetimeMs = 30000;

// Text the host can take back key by key.
bool backspace_safe(const std::string& expected) {
  if (expected.empty()) return false;
  for (const char32_t c : text::utf32(expected)) {
    const bool ascii = c >= 0x20 && c <= 0x7E;
    const bool bmp_word = c <= 0xFFFF && (text::is_alphabetic(c) || text::is_numeric(c));
    if (!ascii && !bmp_word) return false;
  }
  return true;
}

}  // namespace

bool Session::admits(const Operation& operation) const {
  return started_ && may_act() && target_ == operation.stamp.target && generation_ == operation.stamp.generation &&
         input_seq_ == operation.expected_input_seq &&
         config_.availability().revision == operation.availability_revision;
}

std::optional<std::string> Session::method_for(const Operation& operation, const Edit& edit) const {
  const Field& field = operation.field;
  if (edit.use_selection && field.can_select) return "selection";
  if (edit.range_start && field.can_select) return "range";
  if (!field.can_backspace || edit.use_selection || !operation.caret_adjacent) return std::nullopt;
  if (backspace_safe(edit.expected)) return "backspace";
  return std::nullopt;
}

void Session::prepare(Operation& operation, Edit edit, Json& commands) {
  if (!admits(operation) || edit_in_flight_) return;
  if (config_.windows()) edit.paste = false;
  if (!operation.typed_ahead.empty()) {
    edit.expected += operation.typed_ahead;
    edit.replacement += operation.typed_ahead;
    edit.original += operation.typed_ahead;
    edit.alternatives.clear();
  }
  const auto method = method_for(operation, edit);
  if (!method) return;
  Json payload{{"reason", edit.reason},
               {"expectedText", edit.expected},
               {"replacement", edit.replacement},
               {"allowedMethods", Json::array({*method})},
               {"expectedInputSeq", operation.expected_input_seq},
               {"availabilityRevision", operation.availability_revision}};
  if (edit.range_start) payload["range"] = Json{{"startUtf16", *edit.range_start}, {"lengthUtf16", edit.range_length}};
  if (operation.snapshot) payload["snapshotToken"] = operation.snapshot->token;
  if (*method == "backspace") payload["expectedSuffix"] = edit.expected;
  if (edit.paste) payload["paste"] = true;
  Json extra = Json::object();
  if (edit.expected_right) extra["expectedRight"] = *edit.expected_right;
  if (*method == "range" && edit.range_relative) extra["rangeOrigin"] = "snapshotStart";
  if (!extra.empty()) payload["extra"] = std::move(extra);
  if (edit.switch_to) payload["switchTo"] = *edit.switch_to;
  operation.allowed_method = *method;
  operation.edit = std::move(edit);
  operation.request(9, "PrepareEdit", std::move(payload), commands);
  // The host may have to wait for modifier keys to be released.
  operation.timer = saturating_add(now_, config_.windows() ? kWindowsModifierWaitMs : kModifierWaitMs);
}

void Session::prepared(Operation& operation, const Event& reply, Json& commands) {
  const auto token = reply.text("preparedToken");
  if (reply.text("status") == "ok" && admits(operation) && !edit_in_flight_ && token && !token->empty() &&
      operation.edit) {
    if (operation.edit->switch_to) pending_switch_ = PendingSwitch{operation.stamp.op_id, *operation.edit->switch_to};
    operation.request(10, "ApplyEdit",
                      Json{{"preparedToken", *token},
                           {"expectedInputSeq", operation.expected_input_seq},
                           {"availabilityRevision", operation.availability_revision}},
                      commands);
    const std::uint64_t deadline = saturating_add(now_, kSendWatchMs);
    operation.timed(deadline, "sendWatch", commands);
    edit_in_flight_ = EditInFlight{operation.stamp, operation.edit->reason, deadline};
    return;
  }
  if (operation.intent.kind == IntentKind::Undo && reply.text("status") != "modifierTimeout" &&
      reply.text("reason") != "modifierTimeout") {
    undo_.reset();
  }
}

bool Session::method_consistent(const std::string& reported, const std::string& allowed, bool pasted) const {
  return reported == allowed || (pasted && reported == "paste" && allowed != "backspace");
}

void Session::finish_edit(Operation& operation, const Edit& edit, const Event& result, Json& commands) {
  const Json* extra = result.field("extra");
  std::optional<std::string> confirmed;
  if (extra && extra->is_object() && extra->contains("confirmedText") && extra->at("confirmedText").is_string()) {
    confirmed = extra->at("confirmedText").get<std::string>();
  }
  const auto position = result.text("positionToken");
  const bool drop_flag_before = undo_ && undo_->drop_at_next_boundary;
  undo_.reset();
  const bool undo_intent = operation.intent.kind == IntentKind::Undo;
  if (edit.reason != "convert") {
    const bool unplaced = operation.snapshot ? !position || position->empty()
                                             : operation.field.kind == FieldKind::Snapshot;
    if (!unplaced && operation.typed_ahead.empty() && !(edit.paste && !confirmed)) {
      UndoSlot slot;
      slot.target = operation.stamp.target;
      slot.applied = confirmed.value_or(edit.replacement);
      slot.original = edit.original;
      if (operation.snapshot) slot.position = position;
      if (edit.paste) slot.pasted = edit.replacement;
      const auto actual = result.text("actualLayout");
      if (actual && actual != operation.layout_at_start) slot.layout_before = operation.layout_at_start;
      slot.expected_right = edit.expected_right;
      slot.expiry = saturating_add(now_, kUndoLifetimeMs);
      slot.is_redo = undo_intent && edit.reason == "undo";
      slot.drop_at_next_boundary = edit.reason == "insideWord" || drop_flag_before;
      slot.applied_by_backspace = operation.snapshot && position && result.text("method") == "backspace";
      commands.push_back(operation.stamp.command(
          "ScheduleTimer", Json{{"timerId", operation.stamp.op_id}, {"deadlineMs", slot.expiry}, {"reason", "undoExpiry"}}));
      undo_ = std::move(slot);
    }
  }

  if (undo_intent || edit.reason == "insideWord") {
    drop_history();
    word_broken_ = true;
    return;
  }
  if (!operation.typed_ahead.empty()) {
    drop_history();
    if (config_.current_layout() != operation.layout_at_start) word_broken_ = true;
    return;
  }
  if (!edit.word_time) {
    drop_history();
    return;
  }
  Word* word = nullptr;
  for (Word& candidate : history_) {
    if (candidate.time == *edit.word_time) word = &candidate;
  }
  if (!word) return;
  if (edit.reason == "recheck") {
    word->text = edit.recheck_word;
    recheck_.reset();
    return;
  }
  if (operation.intent.kind != IntentKind::Word) return;
  const std::string& typed = operation.intent.typed;
  if (!edit.replacement.ends_with(typed) || !edit.original.ends_with(typed)) {
    drop_history();
    return;
  }
  word->text = edit.replacement.substr(0, edit.replacement.size() - typed.size());
  if (edit.reason == "typo" && !edit.alternatives.empty()) {
    recheck_ = Recheck{edit.original.substr(0, edit.original.size() - typed.size()), *word->text, edit.alternatives,
                       operation.layout_at_start, *edit.word_time, 0};
  } else {
    recheck_.reset();
  }
  if (edit.switch_to) history_.clear();
}

void Session::switch_layout(Operation& operation, const std::string& layout_id, Json& commands) {
  if (!config_.setting_true("switchSystemLayout") || !admits(operation) || edit_in_flight_ ||
      !config_.has_layout(layout_id)) {
    return;
  }
  pending_switch_ = PendingSwitch{operation.stamp.op_id, layout_id};
  operation.request(11, "SwitchLayout",
                    Json{{"layoutId", layout_id}, {"reason", "layout"}, {"expectedInputSeq", operation.expected_input_seq},
                         {"availabilityRevision", operation.availability_revision}},
                    commands);
}

void Session::layout_result(Operation& operation, const Event& reply, Json& commands) {
  const auto status = reply.text("status");
  if ((status == "confirmed" || status == "ok") && admits(operation)) {
    if (const auto actual = reply.text("actualLayout")) config_.observe(actual);
    drop_history();
    undo_.reset();
    commands.push_back(operation.stamp.command("ReportEffect", Json{{"reason", "layout"}, {"status", "confirmed"}, {"sound", false}}));
    return;
  }
  pending_switch_.reset();
}

}  // namespace kolvi::keyboard_session
