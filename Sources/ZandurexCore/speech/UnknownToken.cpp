#include "speech/UnknownToken.h"

namespace zandurex {

namespace {

struct CleanRequest {
  std::string text;
  std::string before;
};
ZANDUREX_JSON_RECORD(CleanRequest, text, before)

struct CleanAnswer {
  std::string text;
};
ZANDUREX_JSON_RECORD(CleanAnswer, text)

}  // namespace

std::string UnknownToken::cleaned(const std::string& text, const std::string& before, CoreFunction function) {
  if (text.find("<unk>") == std::string::npos) return text;
  try {
    return CoreBridge::call<CleanAnswer>(function, CleanRequest{text, before}).text;
  } catch (...) {
    return text;
  }
}

}  // namespace zandurex
