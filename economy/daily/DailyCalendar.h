#pragma once
// The calendar steps of the daily bonus, with no scene: the day after a day, the "%d%02d%02d"
// text the bonus saves, and how today stands to the last bonus day.

#include <string>

#include "host/CalendarDate.h"

namespace daily {

using host::CalendarDate;

// The Gregorian day after `d`: month and year ends roll over, February has 29 days in leap
// years (divisible by 4, except centuries not divisible by 400).
CalendarDate nextDay(CalendarDate d);

// "%d%02d%02d": the year, then the month and the day in two digits each.
std::string dateText(CalendarDate d);

// How today stands to the last bonus day.
enum class DayOrder : int { Earlier = 1, Same = 2, Later = 3 };
DayOrder compareDays(CalendarDate today, CalendarDate last);

// The five-day cycle: days already collected (0..4) and what day d = collected + 1 pays.
inline constexpr int kCycleDays = 5;
int dayUnits(int day);  // 10, 30, 50, 70, 100 coin units for days 1..5; 0 otherwise

}  // namespace daily
