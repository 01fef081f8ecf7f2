#pragma once
// Reading a keyboard-session request. Unlike the other families, a member
// given twice matters here (it makes a request, an event or a record invalid),
// so the reader remembers every repeated member by its JSON pointer.
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::keyboard_session {

struct ParsedRequest {
  Json value;
  // JSON pointers ("/events/0/seq") of the members that appeared more than once.
  std::set<std::string> repeated;

  // Whether the object at `object_path` held some member twice; with `key`,
  // whether that member was repeated.
  bool repeats_in(const std::string& object_path) const;
  bool repeats(const std::string& object_path, std::string_view key) const;
};

// The pointer of `key` inside the object at `object_path`.
std::string member_path(const std::string& object_path, std::string_view key);

// Valid UTF-8 holding exactly one JSON value, nested at most 127 levels deep.
std::optional<ParsedRequest> read_session_request(const char* request);

}  // namespace kolvi::keyboard_session
