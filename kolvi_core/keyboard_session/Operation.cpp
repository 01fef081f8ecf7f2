#include "keyboard_session/Operation.h"

#include <limits>

#include "layout_fix/text/Unicode.h"

namespace kolvi::keyboard_session {

namespace text = layout_fix::text;

std::size_t utf16(std::string_view value) { return text::utf16_length(value); }

std::optional<std::string> utf16_slice(std::string_view value, std::size_t from, std::size_t to) {
  if (from > to) return std::nullopt;
  const std::u32string chars = text::utf32(value);
  std::size_t units = 0;
  std::optional<std::size_t> begin, end;
  for (std::size_t i = 0; i <= chars.size(); ++i) {
    if (units == from && !begin) begin = i;
    if (units == to) {
      end = i;
      break;
    }
    if (i == chars.size()) break;
    units += chars[i] > 0xFFFF ? 2 : 1;
  }
  if (!begin || !end) return std::nullopt;
  return text::utf8(std::u32string_view(chars).substr(*begin, *end - *begin));
}

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

Json Stamp::command(const std::string& kind, Json payload) const {
  if (!payload.is_object()) payload = Json::object();
  payload["command"] = kind;
  payload["generation"] = generation;
  payload["opId"] = op_id;
  payload["requestId"] = request_id;
  payload["targetToken"] = target;
  return payload;
}

bool Stamp::matches(const Event& event) const {
  if (event.integer("generation") != generation || event.integer("opId") != op_id ||
      event.integer("requestId") != request_id) {
    return false;
  }
  const Json* token = event.field("targetToken");
  const bool optional_token = event.kind == EventKind::SpellReply || event.kind == EventKind::ModelReply;
  if (token == nullptr) return optional_token;
  return token->is_string() && token->get_ref<const std::string&>() == target;
}

bool Snapshot::same_position(const Snapshot& a, const Snapshot& b) {
  if (a.position && b.position) return *a.position == *b.position;
  return a.caret && b.caret && *a.caret == *b.caret;
}

Edit Edit::make(std::string reason, std::string expected, std::string replacement) {
  Edit edit;
  edit.reason = std::move(reason);
  edit.original = expected;
  edit.expected = std::move(expected);
  edit.replacement = std::move(replacement);
  return edit;
}

bool Edit::anchor_suffix(const Snapshot& snapshot) {
  if (!snapshot.left.ends_with(expected)) return false;
  const std::size_t before = utf16(std::string_view(snapshot.left).substr(0, snapshot.left.size() - expected.size()));
  range_start = snapshot.start ? saturating_add(*snapshot.start, before) : before;
  range_relative = !snapshot.start.has_value();
  range_length = utf16(expected);
  return true;
}

std::optional<Field> Field::from_probe(const Event& event, bool windows) {
  const auto status = event.text("status");
  const auto mode = event.text("mode");
  if (!status || !mode) return std::nullopt;
  Field field;
  if (*mode == "snapshot" || *mode == "terminal") {
    if (*status != "ok") return std::nullopt;
    field.kind = *mode == "snapshot" ? FieldKind::Snapshot : FieldKind::Terminal;
  } else if (*mode == "keys" && windows &&
             (*status == "ok" || *status == "unsupported" || *status == "timeout" || *status == "noCaret")) {
    field.kind = FieldKind::Keys;
  } else {
    return std::nullopt;
  }
  const auto flag = [&](const char* key) {
    const Json* value = event.field(key);
    return value && value->is_boolean() && value->get<bool>();
  };
  field.multiline = flag("multiline");
  field.can_select = flag("canSelect");
  field.can_backspace = flag("canBackspace");
  return field;
}

Json Word::history_entry() const {
  return Json{{"keys", keys}, {"boundary", boundary}, {"spaceAfter", space_after}, {"text", text ? Json(*text) : Json(nullptr)}};
}

std::string intent_name(IntentKind kind) {
  switch (kind) {
    case IntentKind::Word: return "boundary";
    case IntentKind::InsideWord: return "around";
    case IntentKind::Manual: return "selection";
    case IntentKind::Undo: return "undo";
  }
  return "";
}

void Operation::request(int next_stage, const std::string& kind, Json payload, Json& commands) {
  stage = next_stage;
  timer.reset();
  ++stamp.request_id;
  commands.push_back(stamp.command(kind, std::move(payload)));
}

void Operation::read(const std::string& mode, std::uint64_t left, std::uint64_t right, Json& commands) {
  Json payload{{"mode", mode}, {"leftLimitUtf16", left}, {"rightLimitUtf16", right}};
  if (snapshot) {
    payload["snapshotToken"] = snapshot->token;
    if (snapshot->position) payload["positionToken"] = *snapshot->position;
    payload["expectedSuffix"] = snapshot->left;
  } else if (intent.kind == IntentKind::Word && expected_suffix) {
    payload["expectedSuffix"] = *expected_suffix;
  }
  request(2, "ReadText", std::move(payload), commands);
}

void Operation::timed(std::uint64_t deadline, const std::string& reason, Json& commands) {
  timer = deadline;
  commands.push_back(stamp.command("ScheduleTimer", Json{{"timerId", stamp.request_id}, {"deadlineMs", deadline}, {"reason", reason}}));
}

void Operation::cancel(const std::string& reason, Json& commands) const {
  commands.push_back(stamp.command("Cancel", Json{{"reason", reason}}));
}

void Operation::settle_read(std::uint64_t now, const std::string& mode, std::uint64_t left, std::uint64_t right,
                            Json& commands) {
  if (reads > 3) return;
  ++reads;
  ++stamp.request_id;
  stage = 3;
  settle_mode = mode;
  settle_left = left;
  settle_right = right;
  timed(saturating_add(now, 25), "textSettle", commands);
}

bool Operation::valid_kind(int stage, const Event& event) {
  const auto kind = event.text("kind");
  if (stage == 5) return kind == "chooseLayout";
  if (stage == 7) return kind == "scoreTypo";
  if (stage == 8) return kind == "scoreRecheck";
  return true;
}

}  // namespace kolvi::keyboard_session
