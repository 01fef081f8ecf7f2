#include "keyboard_session/RequestReader.h"

#include <cstring>
#include <vector>

#include "json/Reader.h"

namespace kolvi::keyboard_session {

namespace {

struct Frame {
  bool object = false;
  std::string path;
  std::string last_key;
  std::size_t index = 0;
  std::set<std::string> keys;
};

// The pointer of the value that starts now under the innermost open container.
std::string child_path(const std::vector<Frame>& frames) {
  if (frames.empty()) return "";
  const Frame& parent = frames.back();
  return parent.object ? member_path(parent.path, parent.last_key) : parent.path + "/" + std::to_string(parent.index);
}

void element_done(std::vector<Frame>& frames) {
  if (!frames.empty() && !frames.back().object) ++frames.back().index;
}

}  // namespace

std::string member_path(const std::string& object_path, std::string_view key) {
  std::string path = object_path + "/";
  for (const char c : key) {
    if (c == '~') path += "~0";
    else if (c == '/') path += "~1";
    else path += c;
  }
  return path;
}

bool ParsedRequest::repeats_in(const std::string& object_path) const {
  const std::string prefix = object_path + "/";
  for (auto it = repeated.lower_bound(prefix); it != repeated.end() && it->starts_with(prefix); ++it) {
    if (it->find('/', prefix.size()) == std::string::npos) return true;
  }
  return false;
}

bool ParsedRequest::repeats(const std::string& object_path, std::string_view key) const {
  return repeated.contains(member_path(object_path, key));
}

std::optional<ParsedRequest> read_session_request(const char* request) {
  if (request == nullptr) return std::nullopt;
  const std::string_view text(request, std::strlen(request));
  if (!json::is_valid_utf8(text) || text.starts_with("\xEF\xBB\xBF")) return std::nullopt;

  ParsedRequest parsed;
  std::vector<Frame> frames;
  bool too_deep = false;
  const auto callback = [&](int depth, Json::parse_event_t event, Json& value) {
    if (depth > json::kMaxNestingDepth) too_deep = true;
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        frames.push_back({event == Json::parse_event_t::object_start, child_path(frames), {}, 0, {}});
        break;
      case Json::parse_event_t::key: {
        Frame& frame = frames.back();
        frame.last_key = value.get<std::string>();
        if (!frame.keys.insert(frame.last_key).second) parsed.repeated.insert(member_path(frame.path, frame.last_key));
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        frames.pop_back();
        element_done(frames);
        break;
      case Json::parse_event_t::value:
        element_done(frames);
        break;
    }
    return !too_deep;
  };
  parsed.value = Json::parse(text, callback, /*allow_exceptions=*/false);
  if (too_deep || parsed.value.is_discarded()) return std::nullopt;
  return parsed;
}

}  // namespace kolvi::keyboard_session
