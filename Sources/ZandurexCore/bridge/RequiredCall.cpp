#include "bridge/RequiredCall.h"

#include <cstdlib>
#include <string>

#include "logging/SystemLog.h"

namespace zandurex {

void coreContractBroken(std::string_view function) {
  std::string line = "ядро: неожиданный ответ ";
  line += function;
  line += "; приложение и библиотека ядра не совпадают";
  SystemLog::write("core", LogLevel::error, line);
  std::abort();
}

}  // namespace zandurex
