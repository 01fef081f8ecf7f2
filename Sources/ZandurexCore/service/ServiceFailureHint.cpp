#include "service/ServiceFailureHint.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <system_error>
#include <typeinfo>

namespace zandurex {

namespace {

std::string readableTypeName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string serviceFailureHint(std::exception_ptr error) {
  if (!error) return "unknown#0";
  try {
    std::rethrow_exception(error);
  } catch (const std::system_error& systemError) {
    return std::string(systemError.code().category().name()) + "#" + std::to_string(systemError.code().value());
  } catch (const std::exception& exception) {
    return readableTypeName(typeid(exception)) + "#0";
  } catch (...) {
    return "unknown#0";
  }
}

}  // namespace zandurex
