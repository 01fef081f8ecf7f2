#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "bridge/JSONRecord.h"
#include "bridge/RefusalLedger.h"

namespace zandurex {

// An exported request function of the core: a NUL-terminated JSON request in,
// a JSON answer owned by the core (release with kolvi_string_free) or null out.
using CoreFunction = char* (*)(const char*);

// The only way the application calls the core. Every call runs synchronously
// on the caller's thread; the bridge keeps no state but the refusal counts.
//
// Requests are encoded with to_json into nlohmann::ordered_json, so a record's
// to_json must accept that type: declare records with ZANDUREX_JSON_RECORD
// (JSONRecord.h), which writes members in the order it lists them. Non-finite
// doubles anywhere in a request are sent as the strings "+inf", "-inf" and
// "nan". Answers are read with from_json (get<T>()).
class CoreBridge {
 public:
  CoreBridge() = delete;

  // The core answered null, or a request could not be sent as UTF-8 text.
  struct Failure : std::runtime_error {
    Failure();
  };

  // The answer is not JSON or does not fit the answer type.
  struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Sends a ready JSON text. The answer's invalid UTF-8 becomes U+FFFD.
  // Throws Failure on a null answer or a request holding a NUL byte.
  static std::string call(CoreFunction function, std::string_view request);

  // Encodes the request, calls, decodes the answer. Throws what to_json
  // throws (the core is then not called), Failure or DecodeError.
  template <class Answer, class Request>
  static Answer call(CoreFunction function, const Request& request) {
    return decode<Answer>(callWithText(function, encode(request)));
  }

  // For std::optional<T>, the bare JSON null decodes to no value. Throws
  // DecodeError, or what the type's own from_json throws.
  template <class T>
  static T decode(std::string_view text) {
    try {
      return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception& error) {
      throw DecodeError(error.what());
    }
  }

  // For live updates: any failure of the typed call yields no answer, is
  // counted at the door, and the door's first refusal in this ledger writes
  // one line to the system log. Callers keep their previous state.
  template <class Answer, class Request>
  static std::optional<Answer> tolerated(CoreFunction function, const Request& request,
                                         std::string_view door,
                                         RefusalLedger& ledger = RefusalLedger::shared()) {
    try {
      return call<Answer>(function, request);
    } catch (...) {
      noteRefusal(door, ledger);
      return std::nullopt;
    }
  }

 private:
  template <class Request>
  static std::string encode(const Request& request) {
    static_assert(std::is_constructible_v<nlohmann::ordered_json, const Request&>,
                  "declare the request's JSON form with ZANDUREX_JSON_RECORD");
    return written(nlohmann::ordered_json(request));
  }

  static std::string written(nlohmann::ordered_json request);
  static std::string callWithText(CoreFunction function, const std::string& request);
  static void noteRefusal(std::string_view door, RefusalLedger& ledger);
};

}  // namespace zandurex
