#include "keyboard_session/Registry.h"

#include <limits>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "json/Writer.h"
#include "keyboard_session/Event.h"
#include "keyboard_session/Members.h"
#include "keyboard_session/RequestReader.h"
#include "keyboard_session/Session.h"

namespace kolvi::keyboard_session {

namespace {

// Shared between the table and a step in progress; a closed entry has no session.
struct Entry {
  std::mutex mutex;
  std::unique_ptr<Session> session = std::make_unique<Session>();
};

class Registry {
 public:
  static Registry& shared() {
    static Registry* registry = new Registry();  // lives as long as the process
    return *registry;
  }

  std::optional<std::uint64_t> add() {
    const std::lock_guard lock(mutex_);
    if (sessions_.size() >= kMaxSessions || last_id_ == std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
    sessions_.emplace(++last_id_, std::make_shared<Entry>());
    return last_id_;
  }

  std::shared_ptr<Entry> find(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : found->second;
  }

  std::shared_ptr<Entry> remove(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    const auto found = sessions_.find(id);
    if (found == sessions_.end()) return nullptr;
    auto entry = std::move(found->second);
    sessions_.erase(found);
    return entry;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::uint64_t, std::shared_ptr<Entry>> sessions_;
  std::uint64_t last_id_ = 0;
};

std::string create_answer(const char* status, std::optional<std::uint64_t> id = std::nullopt) {
  std::string answer = std::string(R"({"version":1,"status":")") + status + "\"";
  if (id) answer += ",\"sessionId\":" + std::to_string(*id);
  return answer + "}";
}

std::string step_answer(const char* status, const Json& commands = Json::array()) {
  return std::string(R"({"status":")") + status + R"(","commands":)" + json::write_answer(commands) + "}";
}

std::optional<std::uint32_t> version_of(const ParsedRequest& parsed) {
  const Json& value = parsed.value;
  const Json* version = nullptr;
  if (value.is_object()) {
    if (parsed.repeats("", "version")) return std::nullopt;
    version = member(value, "version");
  } else if (value.is_array() && value.size() == 1) {
    version = &value[0];
  }
  const auto number = unsigned_of(version);
  if (!number || *number > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(*number);
}

struct StepRequest {
  std::uint64_t session_id = 0;
  std::vector<Event> events;
};

std::optional<StepRequest> step_request(const ParsedRequest& parsed) {
  const Json& value = parsed.value;
  const Json *id = nullptr, *single = nullptr, *list = nullptr;
  std::string single_path, list_path;
  if (value.is_object()) {
    if (parsed.repeats_in("")) return std::nullopt;
    id = member(value, "sessionId");
    single = member(value, "event");
    list = member(value, "events");
    single_path = "/event";
    list_path = "/events";
  } else if (value.is_array() && !value.empty() && value.size() <= 3) {
    id = &value[0];
    if (value.size() > 1) single = &value[1];
    if (value.size() > 2) list = &value[2];
    single_path = "/1";
    list_path = "/2";
  } else {
    return std::nullopt;
  }
  if (single && single->is_null()) single = nullptr;
  if (list && list->is_null()) list = nullptr;
  const auto session = unsigned_of(id);
  if (!session || (single == nullptr) == (list == nullptr)) return std::nullopt;
  StepRequest request{*session, {}};
  const auto add = [&](const Json& element, const std::string& path) {
    auto event = decode_event(parsed, element, path);
    if (!event || event->session_id != *session) return false;
    request.events.push_back(std::move(*event));
    return true;
  };
  if (single) {
    if (!add(*single, single_path)) return std::nullopt;
  } else {
    if (!list->is_array()) return std::nullopt;
    for (std::size_t i = 0; i < list->size(); ++i) {
      if (!add((*list)[i], list_path + "/" + std::to_string(i))) return std::nullopt;
    }
  }
  return request;
}

}  // namespace

std::optional<std::string> create(const char* request) {
  if (request == nullptr) return std::nullopt;
  const auto parsed = read_session_request(request);
  if (!parsed) return create_answer("invalidRequest");
  const auto version = version_of(*parsed);
  if (!version) return create_answer("invalidRequest");
  if (*version != 1) return create_answer("unsupportedVersion");
  const auto id = Registry::shared().add();
  return id ? create_answer("ok", id) : create_answer("exhausted");
}

std::optional<std::string> step(const char* request) {
  if (request == nullptr) return std::nullopt;
  const auto parsed = read_session_request(request);
  const auto read = parsed ? step_request(*parsed) : std::nullopt;
  if (!read) return step_answer("invalidRequest");
  const auto entry = Registry::shared().find(read->session_id);
  if (!entry) return step_answer("unknownSession");
  const std::lock_guard lock(entry->mutex);
  if (!entry->session) return step_answer("unknownSession");
  Json commands = Json::array();
  for (const Event& event : read->events) {
    if (!entry->session->accept(event)) continue;
    for (Json& command : entry->session->transition(event)) commands.push_back(std::move(command));
  }
  return step_answer("ok", commands);
}

std::optional<std::string> close(const char* request) {
  if (request == nullptr) return std::nullopt;
  const auto parsed = read_session_request(request);
  if (!parsed || !parsed->value.is_object() || parsed->repeats("", "sessionId")) return R"({"status":"invalidRequest"})";
  const auto id = unsigned_of(member(parsed->value, "sessionId"));
  if (!id) return R"({"status":"invalidRequest"})";
  if (const auto entry = Registry::shared().remove(*id)) {
    const std::lock_guard lock(entry->mutex);
    entry->session.reset();
  }
  return R"({"status":"ok"})";
}

}  // namespace kolvi::keyboard_session
