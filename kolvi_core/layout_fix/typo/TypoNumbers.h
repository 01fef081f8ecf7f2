#pragma once
// Numbers in the explanation texts of typo correction.
#include <string>

namespace kolvi::layout_fix::typo::numbers {

std::string one_decimal(double value);
std::string four_decimals(double value);
// The shortest text that reads back as the same value; no point for whole numbers.
std::string shortest(float value);
std::string shortest(double value);

}  // namespace kolvi::layout_fix::typo::numbers
