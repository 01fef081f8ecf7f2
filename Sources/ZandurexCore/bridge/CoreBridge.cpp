#include "bridge/CoreBridge.h"

#include <cmath>
#include <memory>
#include <string>

#include "bridge/Utf8Repair.h"
#include "kolvi_core.h"
#include "logging/SystemLog.h"

namespace zandurex {

namespace {

// JSON has no infinities or NaN; the core reads these strings instead.
void spellNonFinite(nlohmann::ordered_json& json) {
  if (json.is_number_float()) {
    const double value = json.get<double>();
    if (std::isnan(value))
      json = "nan";
    else if (std::isinf(value))
      json = value > 0 ? "+inf" : "-inf";
    return;
  }
  if (!json.is_structured()) return;
  for (auto& element : json) spellNonFinite(element);
}

struct AnswerRelease {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};

}  // namespace

CoreBridge::Failure::Failure() : std::runtime_error("ядро отказало в запросе") {}

std::string CoreBridge::call(CoreFunction function, std::string_view request) {
  // The core would read only up to an embedded NUL, i.e. another request.
  if (request.find('\0') != std::string_view::npos) throw Failure();
  return callWithText(function, std::string(request));
}

std::string CoreBridge::callWithText(CoreFunction function, const std::string& request) {
  const std::unique_ptr<char, AnswerRelease> answer(function(request.c_str()));
  if (!answer) throw Failure();
  return repairedUtf8(answer.get());
}

std::string CoreBridge::written(nlohmann::ordered_json request) {
  spellNonFinite(request);
  try {
    return request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
  } catch (const nlohmann::ordered_json::type_error&) {
    throw Failure();  // a string that is not UTF-8
  }
}

void CoreBridge::noteRefusal(std::string_view door, RefusalLedger& ledger) {
  if (ledger.record(door) != 1) return;
  std::string line = "ядро: отказ живого обновления ";
  line += door;
  line += "; прежнее состояние сохранено";
  SystemLog::write("core", LogLevel::error, line);
}

}  // namespace zandurex
