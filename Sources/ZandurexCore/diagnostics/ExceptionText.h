#pragma once
#include <exception>
#include <string>

namespace zandurex {

// What a caught failure says, for journal lines and error texts; a failure
// that is no std::exception reads "неизвестная ошибка".
std::string exceptionText(const std::exception_ptr& error);

}  // namespace zandurex
