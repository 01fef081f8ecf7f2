#include "hud/MarqueeRule.h"

#include <algorithm>
#include <sstream>

namespace zandurex::MarqueeRule {

namespace {

bool overflows(double textWidth, double availableWidth) { return textWidth > availableWidth + 0.5; }

}  // namespace

Layout layout(double textWidth, double availableWidth, bool reducesMotion) {
  if (!overflows(textWidth, availableWidth)) return Layout::stand;
  return reducesMotion ? Layout::wrap : Layout::run;
}

double fullPassSeconds(double textWidth, double availableWidth) {
  return overflows(textWidth, availableWidth) ? (textWidth + kGap) / kSpeed : 0;
}

double displaySeconds(double base, double textWidth, double availableWidth, bool reducesMotion) {
  if (reducesMotion || !overflows(textWidth, availableWidth)) return base;
  const double pass = (textWidth + kGap) / kSpeed;
  return pass > 0 ? std::max(base, pass + kStartPause + kTailSeconds) : base;
}

std::string singleLine(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  std::string joined;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += line;
  }
  return joined;
}

}  // namespace zandurex::MarqueeRule
