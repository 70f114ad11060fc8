/*
 * Plain date arithmetic and the pay table of the bonus; no state is kept, and each function works
 * from its arguments alone.
 */
#include "economy/daily/DailyCalendar.h"

#include <cstdio>

namespace daily {

CalendarDate nextDay(CalendarDate d) {
  // Each test is reached only when the one before fails, so day 31 of month 12 falls through to
  // day 1 of the next year.
  if (d.day < host::daysInMonth(d.year, d.month)) return {d.year, d.month, d.day + 1};
  if (d.month < 12) return {d.year, d.month + 1, 1};
  return {d.year + 1, 1, 1};
}

std::string dateText(CalendarDate d) {
  char text[40];
  std::snprintf(text, sizeof text, "%d%02d%02d", d.year, d.month, d.day);
  return text;
}

DayOrder compareDays(CalendarDate today, CalendarDate last) {
  if (today > last) return DayOrder::Later;
  if (today == last) return DayOrder::Same;
  return DayOrder::Earlier;
}

int dayUnits(int day) {
  switch (day) {
    case 1: return 10;
    case 2: return 30;
    case 3: return 50;
    case 4: return 70;
    case 5: return 100;
    default: return 0;
  }
}

}  // namespace daily
