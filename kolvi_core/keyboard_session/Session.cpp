#include "keyboard_session/Session.h"

#include <limits>

namespace kolvi::keyboard_session {

namespace {

// The reply kind each waiting stage accepts.
std::optional<EventKind> accepted_reply(int stage) {
  switch (stage) {
    case 1: return EventKind::TargetInfo;
    case 2: return EventKind::TextRead;
    case 4:
    case 6: return EventKind::SpellReply;
    case 5:
    case 7:
    case 8: return EventKind::ModelReply;
    case 9: return EventKind::EditPrepared;
    case 11: return EventKind::LayoutResult;
    default: return std::nullopt;
  }
}

}  // namespace

bool Session::accept(const Event& event) {
  if (last_accepted_ && (event.seq <= last_accepted_->first || event.time_ms < last_accepted_->second)) return false;
  last_accepted_ = std::pair{event.seq, event.time_ms};
  return true;
}

Json Session::transition(const Event& event) {
  Json commands = Json::array();
  const bool could_undo = undo_ && !undo_->is_redo;
  const bool could_redo = undo_ && undo_->is_redo;
  now_ = event.time_ms;
  if (undo_ && undo_->expiry <= now_) {
    undo_.reset();
    if (operation_ && operation_->intent.kind == IntentKind::Undo && operation_->stage != 10) {
      operation_->cancel("undoExpiry", commands);
      operation_.reset();
    }
  }

  switch (event.kind) {
    case EventKind::Start:
      reset("start", commands);
      edit_in_flight_.reset();
      config_ = Config::from_start(event.fields, event.repeats_in("capabilities"), event.repeats_in("availability"));
      target_ = event.text("targetToken");
      started_ = true;
      break;
    case EventKind::Reset:
    case EventKind::CaptureLost:
    case EventKind::Stop:
      reset(event.kind == EventKind::Reset ? "reset" : event.kind == EventKind::Stop ? "stop" : "captureLost", commands);
      forget_target_access();
      target_.reset();
      if (event.kind == EventKind::Stop) started_ = false;
      break;
    case EventKind::EditResult:
      edit_result(event, commands);
      break;
    case EventKind::TimerFired:
      if (!receipt_timeout(event, commands) && started_) route_reply(event, commands);
      break;
    default:
      if (!started_) break;
      switch (event.kind) {
        case EventKind::SettingsChanged:
          if (config_.set_settings(event.fields)) reset("settingsChanged", commands);
          break;
        case EventKind::LayoutsChanged:
          if (const auto revision = event.integer("revision"); revision && config_.set_layouts(event.fields, *revision)) {
            reset("layoutsChanged", commands);
          }
          break;
        case EventKind::LayoutObserved:
          layout_observed(event, commands);
          break;
        case EventKind::Key:
          key(event, commands);
          break;
        case EventKind::PointerDown:
        case EventKind::CaretMoved:
          input_seq_ = event.seq;
          if (event.kind == EventKind::PointerDown && event.text("reason") == "ownMenu") {
            if (undo_ && !undo_->position) undo_.reset();
            cancel("pointerDown", commands);
            break;
          }
          reset("caretMoved", commands);
          target_ = event.text("targetToken");
          after_navigation_ = target_.has_value();
          break;
        case EventKind::TargetChanged:
          input_seq_ = event.seq;
          observe_target(event.text("targetToken"), commands);
          break;
        case EventKind::AvailabilityChanged:
          if (config_.set_availability(event.fields, event.repeats_in(""))) reset("availabilityChanged", commands);
          break;
        case EventKind::ExplicitAction:
          explicit_action(event, commands);
          break;
        case EventKind::Interference:
          if (operation_ && event.integer("opId") == operation_->stamp.op_id &&
              event.integer("generation") == operation_->stamp.generation &&
              event.text("targetToken") == operation_->stamp.target) {
            reset("interference", commands);
            word_broken_ = true;
            input_seq_ = event.seq;
          }
          break;
        default:
          route_reply(event, commands);
          break;
      }
  }

  const bool can_undo = undo_ && !undo_->is_redo;
  const bool can_redo = undo_ && undo_->is_redo;
  if (can_undo != could_undo || can_redo != could_redo) {
    commands.push_back(Json{{"command", "PublishState"}, {"canUndo", can_undo}, {"canRedo", can_redo}});
  }
  return commands;
}

void Session::reset(const std::string& reason, Json& commands) {
  cancel(reason, commands);
  if (generation_ != std::numeric_limits<std::uint64_t>::max()) ++generation_;
  keys_.clear();
  drop_history();
  previous_boundary_.reset();
  word_broken_ = false;
  after_navigation_ = false;
  undo_.reset();
  pending_switch_.reset();
  field_.reset();
}

void Session::cancel(const std::string& reason, Json& commands) {
  if (!operation_) return;
  operation_->cancel(reason, commands);
  operation_.reset();
}

void Session::drop_history() {
  history_.clear();
  recheck_.reset();
}

void Session::retain(Operation operation) {
  if (operation.stage != 0) operation_ = std::move(operation);
}

void Session::timeout(Json& commands) {
  Operation operation = std::move(*operation_);
  operation_.reset();
  const int stage = operation.stage;
  operation.stage = 0;
  if (stage == 3) {
    operation.read(operation.settle_mode, operation.settle_left, operation.settle_right, commands);
  } else {
    operation.cancel("timeout", commands);
    provider_reply(operation, stage, nullptr, commands);
  }
  retain(std::move(operation));
}

void Session::observe_target(const std::optional<std::string>& token, Json& commands) {
  if (target_ && token == target_) return;
  if (target_) reset("targetChanged", commands);
  target_ = token;
}

void Session::forget_target_access() {
  config_.availability().current = false;
  config_.observe(std::nullopt);
}

bool Session::may_act() const {
  const Availability& availability = config_.availability();
  return availability.known && availability.current && availability.fully_available() && config_.setting_true("enabled");
}

void Session::start_operation(Intent intent, Json& commands) {
  if (!target_ || !config_.current_layout() || !may_act()) return;
  Operation operation;
  operation.stamp = Stamp{*target_, generation_, input_seq_, 0};
  operation.layout_at_start = config_.current_layout();
  operation.expected_input_seq = input_seq_;
  operation.availability_revision = config_.availability().revision;
  operation.intent = std::move(intent);
  if (operation.intent.kind == IntentKind::Word) {
    if (const auto typed = word_text(operation.intent.word, operation.layout_at_start, false)) {
      operation.expected_suffix = *typed + operation.intent.typed;
    }
  }
  if (operation.intent.kind == IntentKind::Undo) {
    start_undo(operation, commands);
  } else if (field_ && field_->kind == FieldKind::Snapshot && !config_.windows()) {
    operation.field = *field_;
    on_target(operation, commands);
  } else {
    const std::string name = intent_name(operation.intent.kind);
    operation.request(1, "InspectTarget", Json{{"reason", name}, {"need", name}}, commands);
  }
  retain(std::move(operation));
}

void Session::layout_observed(const Event& event, Json& commands) {
  const auto layout = event.text("layoutId");
  if (event.text("origin") == "own" && pending_switch_ && event.integer("switchOpId") == pending_switch_->op_id &&
      layout == pending_switch_->layout) {
    config_.observe(layout);
    return;
  }
  if (config_.current_layout() && layout != config_.current_layout()) reset("layoutChanged", commands);
  config_.observe(layout);
}

void Session::on_target(Operation& operation, Json& commands) {
  switch (operation.intent.kind) {
    case IntentKind::Word: start_word_check(operation, commands); break;
    case IntentKind::InsideWord:
    case IntentKind::Manual: start_manual_read(operation, commands); break;
    case IntentKind::Undo: break;
  }
}

void Session::target_info(Operation& operation, const Event& event, Json& commands) {
  const auto status = event.text("status");
  if (status == "forbidden") {
    reset("forbidden", commands);
    forget_target_access();
    return;
  }
  if (status == "changed") {
    observe_target(std::nullopt, commands);
    return;
  }
  const auto probe = Field::from_probe(event, config_.windows());
  if (!probe) {
    field_.reset();
    return;
  }
  field_ = *probe;
  operation.field = *probe;
  operation.caret_adjacent = probe->kind == FieldKind::Keys || probe->kind == FieldKind::Terminal || config_.windows();
  on_target(operation, commands);
}

void Session::route_reply(const Event& event, Json& commands) {
  if (!operation_ || !may_act() || !target_ || *target_ != operation_->stamp.target || !operation_->stamp.matches(event)) {
    return;
  }
  if (event.kind == EventKind::TimerFired) {
    if (event.integer("timerId") == operation_->stamp.request_id && operation_->timer && now_ >= *operation_->timer) {
      timeout(commands);
    }
    return;
  }
  const int stage = operation_->stage;
  if (accepted_reply(stage) != event.kind || !Operation::valid_kind(stage, event)) return;
  if (operation_->timer && now_ >= *operation_->timer) {
    if (stage == 9) timeout(commands);
    return;
  }
  Operation operation = std::move(*operation_);
  operation_.reset();
  operation.stage = 0;
  switch (stage) {
    case 1: target_info(operation, event, commands); break;
    case 2: text_read(operation, event, commands); break;
    case 9: prepared(operation, event, commands); break;
    case 11: layout_result(operation, event, commands); break;
    default: provider_reply(operation, stage, &event, commands); break;
  }
  retain(std::move(operation));
}

}  // namespace kolvi::keyboard_session
