#include "layout_fix/typo/TypoNumbers.h"

#include <charconv>
#include <cstdio>

namespace kolvi::layout_fix::typo::numbers {

namespace {

std::string fixed(double value, int digits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
  return buffer;
}

template <class T>
std::string shortest_of(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string one_decimal(double value) { return fixed(value, 1); }
std::string four_decimals(double value) { return fixed(value, 4); }
std::string shortest(float value) { return shortest_of(value); }
std::string shortest(double value) { return shortest_of(value); }

}  // namespace kolvi::layout_fix::typo::numbers
