#pragma once
// A day of the local calendar, as the device's clock reads it: the daily bonus counts days.

#include <compare>
#include <optional>
#include <string_view>

namespace host {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31

  auto operator<=>(const CalendarDate&) const = default;
};

// Today by the system's local time; nullopt when the clock cannot be read as a date.
std::optional<CalendarDate> systemLocalDate();

// "YYYY-MM-DD" naming a real day of the Gregorian calendar (years 1..9999); nullopt otherwise.
std::optional<CalendarDate> parseCalendarDate(std::string_view text);

// Days in `month` of `year` (February has 29 in leap years).
int daysInMonth(int year, int month);

}  // namespace host
