#pragma once
// A scripted host for keyboard-session tests: owns one session, numbers its
// events and hands back the commands of each step.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "json/Json.h"
#include "kolvi_core.h"
#include "kolvi_core/layout_fix/StandardLayouts.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi::test {

inline Json call_json(RequestFunction function, const std::string& request) {
  const auto answer = call(function, request.c_str());
  return answer ? Json::parse(*answer) : Json();
}

class SessionHost {
 public:
  SessionHost() {
    const Json created = call_json(kolvi_keyboard_session_create, R"({"version":1})");
    EXPECT_EQ(created.value("status", ""), "ok") << created.dump();
    id_ = created.value("sessionId", std::uint64_t{0});
  }
  ~SessionHost() { call_json(kolvi_keyboard_session_close, Json{{"sessionId", id_}}.dump()); }
  SessionHost(const SessionHost&) = delete;
  SessionHost& operator=(const SessionHost&) = delete;

  std::uint64_t id() const { return id_; }
  std::uint64_t seq() const { return seq_; }
  std::uint64_t now() const { return time_; }
  void advance(std::uint64_t ms) { time_ += ms; }

  // Sends one event of `kind` with `fields`; answers the step's commands.
  Json send(const std::string& kind, Json fields = Json::object()) {
    fields["sessionId"] = id_;
    fields["seq"] = ++seq_;
    fields["timeMs"] = time_;
    fields["event"] = kind;
    const Json answer = call_json(kolvi_keyboard_session_step, Json{{"sessionId", id_}, {"event", fields}}.dump());
    EXPECT_EQ(answer.value("status", ""), "ok") << answer.dump();
    return answer.value("commands", Json::array());
  }

  // A started session on the US and Russian layouts, fully available.
  Json start(Json settings = Json::object(), Json capabilities = Json::object(), const std::string& layout = "us") {
    return send("Start", Json{{"targetToken", "t1"},
                              {"capabilities", capabilities},
                              {"settings", settings},
                              {"settingsRevision", 1},
                              {"availability", {{"revision", 1}, {"allowed", true}, {"captureAllowed", true}}},
                              {"layouts", Json::array({us_layout(), ru_layout()})},
                              {"layoutsRevision", 1},
                              {"layoutId", layout}});
  }

  Json key(const std::string& key_id, const std::string& action = "printable") {
    return send("Key", Json{{"phase", "down"}, {"action", action}, {"keyId", key_id}, {"targetToken", "t1"}});
  }

  // Types the letters of a US-layout word, then the space key.
  Json type_word(const std::string& letters) {
    for (const Json& id : us_keys(letters)) key(id.get<std::string>());
    return key("49", "boundary");
  }

  // The reply to `command` (its stamp copied) with `fields`.
  Json reply(const std::string& kind, const Json& command, Json fields = Json::object()) {
    for (const char* key : {"generation", "opId", "requestId", "targetToken"}) fields[key] = command.at(key);
    return send(kind, std::move(fields));
  }

 private:
  std::uint64_t id_ = 0;
  std::uint64_t seq_ = 0;
  std::uint64_t time_ = 1000;
};

// The commands' kinds in order.
inline std::vector<std::string> kinds(const Json& commands) {
  std::vector<std::string> names;
  for (const Json& command : commands) names.push_back(command.at("command").get<std::string>());
  return names;
}

inline const Json& first(const Json& commands, const std::string& kind) {
  for (const Json& command : commands) {
    if (command.at("command") == kind) return command;
  }
  static const Json kNone;
  ADD_FAILURE() << "no " << kind << " in " << commands.dump();
  return kNone;
}

}  // namespace kolvi::test
