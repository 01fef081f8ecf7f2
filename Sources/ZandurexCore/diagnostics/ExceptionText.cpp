#include "diagnostics/ExceptionText.h"

namespace zandurex {

std::string exceptionText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
  }
  return "неизвестная ошибка";
}

}  // namespace zandurex
