/*
 * Reads today's date from the system clock and checks dates given as text; both yield nullopt
 * rather than a partial date.
 */
#include "host/CalendarDate.h"

#include <charconv>
#include <ctime>

namespace host {

namespace {

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// from_chars alone would take a leading minus, so the loop admits digits only; empty text passes
// the loop but fails in from_chars.
bool digits(std::string_view text, int& out) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

int daysInMonth(int year, int month) {
  switch (month) {
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 2: return isLeap(year) ? 29 : 28;
    default: return 31;
  }
}

std::optional<CalendarDate> systemLocalDate() {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return std::nullopt;
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return std::nullopt;
  // tm counts years from 1900 and months from 0.
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<CalendarDate> parseCalendarDate(std::string_view text) {
  // The length test comes first, which keeps both index reads in bounds.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  CalendarDate d;
  if (!digits(text.substr(0, 4), d.year) || !digits(text.substr(5, 2), d.month) ||
      !digits(text.substr(8, 2), d.day)) {
    return std::nullopt;
  }
  // The month is checked before daysInMonth, which answers 31 even for month 13. 2023-02-29 fails
  // because that February has 28 days.
  if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
      d.day > daysInMonth(d.year, d.month)) {
    return std::nullopt;
  }
  return d;
}

}  // namespace host
