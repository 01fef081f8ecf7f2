#include "update_feed/FeedTime.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace kolvi::update_feed {

namespace {

constexpr std::size_t kShortestDateTime = 20;  // "2030-01-01T00:00:00Z"

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads `count` digits at `at`; nothing if any of them is not a digit.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!is_digit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t days_from_civil(std::int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool separator_at(std::string_view text, std::size_t at, char expected) {
  return at < text.size() && text[at] == expected;
}

std::optional<double> seconds_from_text(std::string_view text) {
  if (text.size() < kShortestDateTime) return std::nullopt;
  if (!separator_at(text, 4, '-') || !separator_at(text, 7, '-') || !separator_at(text, 10, 'T') ||
      !separator_at(text, 13, ':') || !separator_at(text, 16, ':')) {
    return std::nullopt;
  }
  const auto year = digits(text, 0, 4);
  const auto month = digits(text, 5, 2);
  const auto day = digits(text, 8, 2);
  const auto hour = digits(text, 11, 2);
  const auto minute = digits(text, 14, 2);
  const auto second = digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*month < 1 || *month > 12 || *day < 1 || *day > days_in_month(*year, *month)) return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;

  std::size_t at = 19;
  double fraction = 0;
  if (separator_at(text, at, '.')) {
    const std::size_t first = at + 1;
    at = first;
    while (at < text.size() && is_digit(text[at])) ++at;
    if (at == first) return std::nullopt;
    const std::string decimal = "0" + std::string(text.substr(first - 1, at - first + 1));
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), fraction);
  }

  std::int64_t offsetSeconds = 0;
  if (separator_at(text, at, 'Z')) {
    ++at;
  } else if (separator_at(text, at, '+') || separator_at(text, at, '-')) {
    const int sign = text[at] == '+' ? 1 : -1;
    const auto zoneHour = digits(text, at + 1, 2);
    const auto zoneMinute = digits(text, at + 4, 2);
    if (!separator_at(text, at + 3, ':') || !zoneHour || !zoneMinute || *zoneHour > 23 || *zoneMinute > 59) {
      return std::nullopt;
    }
    offsetSeconds = sign * (*zoneHour * 3600 + *zoneMinute * 60);
    at += 6;
  } else {
    return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;

  const std::int64_t local = days_from_civil(*year, *month, *day) * 86400 + *hour * 3600 + *minute * 60 + *second;
  return static_cast<double>(local - offsetSeconds) + fraction;
}

}  // namespace

std::optional<double> seconds_from_value(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return seconds_from_text(value.get_ref<const std::string&>());
  return std::nullopt;
}

}  // namespace kolvi::update_feed
