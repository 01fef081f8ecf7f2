#pragma once
// The one piece of work a keyboard session has in flight (correcting a word,
// converting a selection, undoing a correction): its stamp, what it waits for,
// what it has read and the edit it prepares.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"
#include "keyboard_session/Event.h"

namespace kolvi::keyboard_session {

// UTF-16 length of a text (a character above U+FFFF counts 2).
std::size_t utf16(std::string_view text);
// The part of `text` between two UTF-16 offsets, when both fall on character
// boundaries inside it.
std::optional<std::string> utf16_slice(std::string_view text, std::size_t from, std::size_t to);

// Ties a command to the operation that sent it, and a reply to that command.
struct Stamp {
  std::string target;
  std::uint64_t generation = 0;
  std::uint64_t op_id = 0;
  std::uint64_t request_id = 0;

  Json command(const std::string& kind, Json payload) const;
  bool matches(const Event& event) const;
  bool operator==(const Stamp&) const = default;
};

// What a text read returned.
struct Snapshot {
  std::optional<std::uint64_t> start;
  std::optional<std::uint64_t> caret;
  std::string token;
  std::string left;
  std::optional<std::string> right;
  std::optional<std::string> selection;
  std::optional<std::string> position;
  bool at_start = false;

  static bool same_position(const Snapshot& a, const Snapshot& b);
};

struct Edit {
  std::optional<std::uint64_t> range_start;
  std::uint64_t range_length = 0;
  std::optional<std::uint64_t> word_time;
  std::string expected;
  std::string replacement;
  std::string original;
  std::vector<std::string> alternatives;
  std::optional<std::string> switch_to;
  std::optional<std::string> recheck_word;
  std::optional<std::string> expected_right;
  std::string reason;
  bool paste = false;
  bool range_relative = false;
  bool use_selection = false;

  static Edit make(std::string reason, std::string expected, std::string replacement);
  // Places the edit at the end of the snapshot's left text when that text ends
  // with the expected text.
  bool anchor_suffix(const Snapshot& snapshot);
};

enum class FieldKind { None, Snapshot, Keys, Terminal };

struct Field {
  FieldKind kind = FieldKind::None;
  bool multiline = false;
  bool can_select = false;
  bool can_backspace = false;

  // Nothing for an unusable probe; "keys" fields exist only on Windows.
  static std::optional<Field> from_probe(const Event& event, bool windows);
};

struct Question {
  std::string id;
  std::string language;
  std::string word;
  std::string kind;
};

// One finished word.
struct Word {
  std::vector<std::string> keys;
  std::string boundary;
  std::optional<std::string> previous_boundary;
  std::optional<std::string> text;
  std::uint64_t time = 0;
  bool space_after = false;
  bool started_broken = false;

  Json history_entry() const;
};

enum class IntentKind { Word, InsideWord, Manual, Undo };

struct Intent {
  IntentKind kind = IntentKind::Word;
  Word word;           // Word
  std::string typed;   // Word: the boundary character
  std::string key;     // InsideWord
  std::string character;
};

std::string intent_name(IntentKind kind);

struct Operation {
  std::optional<std::uint64_t> timer;
  std::optional<Snapshot> snapshot;
  std::optional<Edit> edit;
  int stage = 0;
  // What the settle stage keeps.
  std::string settle_mode;
  std::uint64_t settle_left = 0, settle_right = 0;
  // What the provider stages keep.
  std::vector<Question> questions;
  std::optional<std::uint64_t> judge_offset;
  std::vector<std::string> options;

  Stamp stamp;
  std::optional<std::string> layout_at_start;
  std::string typed_ahead;
  std::optional<std::string> pending_switch_to;
  Intent intent;
  Json layout_request = Json::object();
  Json typo_request = Json::object();
  std::optional<Edit> pending_layout_edit;
  std::uint64_t read_length = 256;
  std::uint64_t expected_input_seq = 0;
  std::uint64_t availability_revision = 0;
  Field field;
  std::uint32_t reads = 1;
  bool caret_adjacent = false;
  // The one method the prepared edit allows.
  std::string allowed_method;
  bool verifying = false;
  bool anchor_whole_word = false;
  bool anchor_on_read = false;
  bool around_done = false;
  // What the host should find before the caret for a word (its keys and boundary).
  std::optional<std::string> expected_suffix;

  void request(int next_stage, const std::string& kind, Json payload, Json& commands);
  void read(const std::string& mode, std::uint64_t left, std::uint64_t right, Json& commands);
  void timed(std::uint64_t deadline, const std::string& reason, Json& commands);
  void cancel(const std::string& reason, Json& commands) const;
  void settle_read(std::uint64_t now, const std::string& mode, std::uint64_t left, std::uint64_t right, Json& commands);
  static bool valid_kind(int stage, const Event& event);
};

// A typo fix must replace a whole word: nothing alphabetic right before it,
// and the field's start when it is all the text read.
bool anchor_whole_word(Edit& edit, const Snapshot& snapshot);

// a + b, held at the largest value.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b);

}  // namespace kolvi::keyboard_session
