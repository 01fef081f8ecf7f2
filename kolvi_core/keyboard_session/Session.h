#pragma once
// One keyboard session: it turns the host's events into commands for the host
// and keeps every decision state; the host keeps none.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"
#include "keyboard_session/Config.h"
#include "keyboard_session/Event.h"
#include "keyboard_session/Operation.h"

namespace kolvi::keyboard_session {

// The last correction, kept so that the user can take it back.
struct UndoSlot {
  std::string target;
  std::string applied;
  std::string original;
  std::string trailing;
  std::optional<std::string> position;
  std::optional<std::string> pasted;
  std::optional<std::string> layout_before;
  std::optional<std::string> expected_right;
  std::uint64_t expiry = 0;
  bool is_redo = false;
  bool drop_at_next_boundary = false;
  bool applied_by_backspace = false;
};

// An automatic typo fix waiting for later words to confirm or change it.
struct Recheck {
  std::string typed;
  std::string word;
  std::vector<std::string> alternatives;
  std::optional<std::string> layout;
  std::uint64_t word_time = 0;
  std::uint32_t attempts = 0;
};

struct EditInFlight {
  Stamp stamp;
  std::string reason;
  std::uint64_t deadline = 0;
};

struct PendingSwitch {
  std::uint64_t op_id = 0;
  std::string layout;
};

class Session {
 public:
  // Accepts the event when it comes after the last accepted one (order and time).
  bool accept(const Event& event);
  Json transition(const Event& event);

 private:
  // Frame (Session.cpp).
  void reset(const std::string& reason, Json& commands);
  void cancel(const std::string& reason, Json& commands);
  void retain(Operation operation);
  void timeout(Json& commands);
  void observe_target(const std::optional<std::string>& token, Json& commands);
  void start_operation(Intent intent, Json& commands);
  void layout_observed(const Event& event, Json& commands);
  void on_target(Operation& operation, Json& commands);
  void route_reply(const Event& event, Json& commands);
  void target_info(Operation& operation, const Event& event, Json& commands);
  void forget_target_access();
  bool may_act() const;
  void drop_history();

  // Key input and word tracking (Input.cpp).
  void key(const Event& event, Json& commands);
  void finish_word(const std::string& boundary, const std::string& typed, Json& commands);
  void plain_key(const std::string& key, const std::string& typed, Json& commands);
  std::size_t history_limit() const;
 public:
  Json word_request(const Word& word, bool terminal) const;
 private:
  std::optional<std::string> word_text(const Word& word, const std::optional<std::string>& layout, bool with_boundary) const;

  // Text reads and the word's layout check (Layout.cpp).
  void text_read(Operation& operation, const Event& reply, Json& commands);
  void start_word_check(Operation& operation, Json& commands);
  void word_candidates(Operation& operation, Json& commands);
  void evaluate_layout(Operation& operation, Json& commands);
  void replace_decision(Operation& operation, const Json& decision, bool from_template, Json& commands);
  bool same_observed_word(const Operation& operation, const std::string& text) const;

  // Inside-word fixes and explicit conversion (Manual.cpp).
  void read_inside_word(Operation& operation, const Snapshot& snapshot, Json& commands);
  void read_conversion(Operation& operation, const Snapshot& snapshot, Json& commands);
  void start_manual_read(Operation& operation, Json& commands);

  // Edits and layout switches (EditFlow.cpp).
  bool admits(const Operation& operation) const;
  std::optional<std::string> method_for(const Operation& operation, const Edit& edit) const;
  void prepare(Operation& operation, Edit edit, Json& commands);
  void prepared(Operation& operation, const Event& reply, Json& commands);
  void finish_edit(Operation& operation, const Edit& edit, const Event& result, Json& commands);
  void switch_layout(Operation& operation, const std::string& layout_id, Json& commands);
  void layout_result(Operation& operation, const Event& reply, Json& commands);
  bool method_consistent(const std::string& reported, const std::string& allowed, bool pasted) const;

  // Typo check and recheck (Typo.cpp).
  void start_typo(Operation& operation, Json& commands);
  void try_combined(Operation& operation, Edit edit, const std::optional<std::string>& switch_to, Json& commands);
  void evaluate_typo(Operation& operation, Json& commands);
  void start_recheck(Operation& operation, Json& commands);
  void recheck_verdict(Operation& operation, const std::vector<double>& scores, Json& commands);

  // Spell-checker and model questions (Providers.cpp).
  void ask_spelling(Operation& operation, std::vector<Question> questions, bool for_layout, Json& commands);
  void score(Operation& operation, const std::string& kind, Json payload, const std::vector<std::string>& options,
             Json& commands);
  void provider_reply(Operation& operation, int stage, const Event* reply, Json& commands);
  void finish_layout_judge(Operation& operation, std::optional<std::uint64_t> offset, const std::string& choice,
                           Json& commands);

  // Explicit actions, undo and receipts (Actions.cpp).
  void explicit_action(const Event& event, Json& commands);
  void start_undo(Operation& operation, Json& commands);
  bool receipt_timeout(const Event& event, Json& commands);
  void edit_result(const Event& event, Json& commands);

  std::optional<std::pair<std::uint64_t, std::uint64_t>> last_accepted_;
  Config config_;
  std::optional<Operation> operation_;
  // Word state.
  std::vector<std::string> keys_;
  std::deque<Word> history_;
  std::optional<std::string> previous_boundary_;
  bool word_broken_ = false;
  bool after_navigation_ = false;

  std::optional<std::string> target_;
  std::optional<EditInFlight> edit_in_flight_;
  std::optional<UndoSlot> undo_;
  std::optional<Recheck> recheck_;
  std::optional<PendingSwitch> pending_switch_;
  std::uint64_t generation_ = 0;
  std::uint64_t input_seq_ = 0;
  std::uint64_t now_ = 0;
  std::optional<Field> field_;
  bool started_ = false;
};

}  // namespace kolvi::keyboard_session
