#pragma once

#include <exception>
#include <string>

namespace zandurex {

// A short name of an error for a failure entry: "<domain>#<code>". A
// std::system_error gives its category and value; another exception its type
// name and 0; no exception "unknown#0".
std::string serviceFailureHint(std::exception_ptr error);

}  // namespace zandurex
