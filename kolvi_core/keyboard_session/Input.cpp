// Key input: letters collect into the word being typed, a boundary finishes
// it and starts its check, navigation and shortcuts drop what cannot be followed.
#include <algorithm>
#include <array>

#include "keyboard_session/Session.h"
#include "layout_fix/inside_word/InsideWord.h"
#include "layout_fix/key_classes/KeyClasses.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix_settings/Timings.h"

namespace kolvi::keyboard_session {

namespace {

namespace text = layout_fix::text;

bool has_command_modifier(const Json* modifiers) {
  static const std::array<std::string_view, 9> kCommand = {"cmd",   "alt",    "win",     "ctrl",   "meta",
                                                          "super", "option", "command", "control"};
  if (!modifiers || !modifiers->is_array()) return false;
  for (const Json& name : *modifiers) {
    if (name.is_string() &&
        std::find(kCommand.begin(), kCommand.end(), name.get_ref<const std::string&>()) != kCommand.end()) {
      return true;
    }
  }
  return false;
}

}  // namespace

void Session::key(const Event& event, Json& commands) {
  if (event.text("phase") != "down") return;
  const auto action = event.text("action");
  if (action != "modifier") input_seq_ = event.seq;
  if (const auto token = event.text("targetToken")) observe_target(token, commands);
  if (!target_) {
    word_broken_ = true;
    return;
  }
  if (!may_act()) return;
  if (const auto layout = event.text("layoutId"); layout && layout != config_.current_layout()) {
    reset("layoutChanged", commands);
    config_.observe(layout);
  }
  if (action == "modifier") {
    if (operation_ && operation_->stage == 10) {
      input_seq_ = event.seq;
      cancel("input", commands);
      undo_.reset();
    }
    return;
  }
  if (has_command_modifier(event.field("modifiers"))) {
    reset("input", commands);
    after_navigation_ = false;
    return;
  }

  std::string key;
  if (action == "shortcut" || action == "escape" || action == "navigation" || action == "caret") {
    reset("input", commands);
    after_navigation_ = action == "navigation" || action == "caret";
    return;
  } else if (action == "backspace") {
    cancel("input", commands);
    undo_.reset();
    if (!keys_.empty()) {
      keys_.pop_back();
    } else {
      previous_boundary_.reset();
      drop_history();
      word_broken_ = true;
    }
    return;
  } else if (action == "printable" || action == "boundary") {
    const auto id = event.text("keyId");
    if (!id) return reset("unobservedKey", commands);
    key = *id;
  } else if (action == "tab" || action == "enter") {
    key = *action;
  } else {
    return reset("unobservedKey", commands);
  }

  const auto canonical = config_.key_id(key);
  if (!canonical) return reset("unobservedKey", commands);
  const auto typed = config_.character(*canonical);
  if (!typed) return;

  const auto cancel_step = [&] {
    if (!operation_) return;
    const int stage = operation_->stage;
    cancel("input", commands);
    if (stage == 10) {
      keys_.clear();
      word_broken_ = true;
      drop_history();
    }
  };
  if (*canonical == "tab" || *canonical == "enter") {
    cancel_step();
    if (config_.setting_true("onEnterTab") || (*canonical == "enter" && config_.has_transformations())) {
      finish_word(*canonical, *typed, commands);
    } else {
      reset("newline", commands);
      after_navigation_ = *canonical == "tab";
    }
    return;
  }
  const bool boundary = typed->empty() || config_.is_boundary(*canonical);
  const std::u32string chars = text::utf32(*typed);
  const bool alphanumeric_unit =
      chars.size() == 1 && chars[0] <= 0xFFFF && (text::is_alphabetic(chars[0]) || text::is_numeric(chars[0]));
  if (!boundary && alphanumeric_unit && config_.windows() && operation_ && operation_->field.kind == FieldKind::Keys &&
      (operation_->stage == 4 || operation_->stage == 5) && operation_->stamp.target == target_ &&
      utf16(operation_->typed_ahead) < 64) {
    // The host cannot read this field, so keys typed while the word's check
    // waits are carried into its correction.
    operation_->typed_ahead += *typed;
    operation_->expected_input_seq = event.seq;
  } else {
    cancel_step();
  }
  if (boundary) finish_word(*canonical, *typed, commands);
  else plain_key(*canonical, *typed, commands);
}

void Session::plain_key(const std::string& key, const std::string& typed, Json& commands) {
  undo_.reset();
  if (typed.empty() || text::utf32(typed).size() != 1 ||
      keys_.size() >= static_cast<std::size_t>(layout_fix_settings::kMaxWordKeys)) {
    keys_.clear();
    word_broken_ = true;
    after_navigation_ = false;
    return;
  }
  if (word_broken_) {
    after_navigation_ = false;
    return;
  }
  keys_.push_back(key);
  const bool inside = after_navigation_;
  after_navigation_ = false;
  if (!inside) return;
  Json request = config_.request();
  request["key"] = key;
  Json answer;
  try {
    answer = layout_fix::inside_word::inside_word(request);
  } catch (...) {
    return;
  }
  if (answer.is_object() && answer.value("action", Json()) == "read") {
    Intent intent;
    intent.kind = IntentKind::InsideWord;
    intent.key = key;
    intent.character = typed;
    start_operation(std::move(intent), commands);
  }
}

void Session::finish_word(const std::string& boundary, const std::string& typed, Json& commands) {
  std::vector<std::string> keys = std::move(keys_);
  keys_.clear();
  const bool broken = word_broken_;
  word_broken_ = false;
  after_navigation_ = boundary == "tab";
  const auto previous = previous_boundary_;
  previous_boundary_.reset();

  bool trailing = false;
  if (typed == " ") {
    if (keys.empty() && !broken) {
      if (!history_.empty() && !history_.front().space_after && history_.front().boundary != boundary) {
        history_.front().space_after = true;
      } else {
        drop_history();
      }
      trailing = true;
    } else {
      undo_.reset();
    }
  } else {
    previous_boundary_ = boundary;
    if (!keys.empty() || broken) {
      undo_.reset();
    } else {
      drop_history();
      trailing = true;
    }
  }
  if (trailing && undo_) {
    // Text typed right after a correction stays part of its undo, briefly.
    if (!undo_->position || undo_->drop_at_next_boundary || typed.find_first_of("\t\n\r") != std::string::npos ||
        utf16(undo_->trailing + typed) > static_cast<std::size_t>(layout_fix_settings::kUndoTrailingLimitChars)) {
      undo_.reset();
    } else {
      undo_->trailing += typed;
    }
  }

  Word word{keys, boundary, previous, std::nullopt, input_seq_, false, broken};
  if (!keys.empty() && !broken) {
    history_.push_front(word);
    while (history_.size() > history_limit()) history_.pop_back();
  }
  Intent intent;
  intent.kind = IntentKind::Word;
  intent.word = std::move(word);
  intent.typed = typed;
  start_operation(std::move(intent), commands);
}

std::size_t Session::history_limit() const {
  const auto depth = layout_fix::look_back_depth(&config_.setting("lookBack"));
  return depth ? static_cast<std::size_t>(*depth) + 1 : 16;
}

Json Session::word_request(const Word& word, bool terminal) const {
  Json request = config_.request();
  request["keys"] = word.keys;
  request["boundary"] = word.boundary;
  request["previousBoundary"] = word.previous_boundary ? Json(*word.previous_boundary) : Json(nullptr);
  request["terminal"] = terminal;
  if (terminal) return request;
  Json history = Json::array();
  for (const Word& older : history_) {
    if (older.time >= word.time) continue;
    if (older.text) break;
    history.push_back(older.history_entry());
  }
  request["history"] = std::move(history);
  return request;
}

std::optional<std::string> Session::word_text(const Word& word, const std::optional<std::string>& layout,
                                              bool with_boundary) const {
  std::string typed;
  for (const std::string& key : word.keys) {
    const auto c = config_.character(key, layout);
    if (!c) return std::nullopt;
    typed += *c;
  }
  if (with_boundary) {
    const auto c = config_.character(word.boundary, layout);
    if (!c) return std::nullopt;
    typed += *c;
  }
  return typed;
}

}  // namespace kolvi::keyboard_session
