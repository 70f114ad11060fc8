// The daily bonus's calendar: the day after a grant by the Gregorian calendar, the text it saves
// and how today stands to the last bonus day.

#include <gtest/gtest.h>

#include "economy/daily/DailyCalendar.h"

namespace {

using daily::CalendarDate;

TEST(DailyCalendar, TheDayAfterRollsOverMonthsYearsAndLeapDays) {
  const struct {
    CalendarDate day, next;
    const char* text;
  } cases[] = {
      {{2023, 2, 28}, {2023, 3, 1}, "20230301"},   // not a leap year
      {{2024, 2, 28}, {2024, 2, 29}, "20240229"},  // a leap year
      {{2024, 2, 29}, {2024, 3, 1}, "20240301"},
      {{2024, 12, 31}, {2025, 1, 1}, "20250101"},  // the year's end
      {{2024, 2, 10}, {2024, 2, 11}, "20240211"},
      {{2024, 4, 30}, {2024, 5, 1}, "20240501"},   // a 30-day month
      {{2024, 1, 31}, {2024, 2, 1}, "20240201"},
      {{1900, 2, 28}, {1900, 3, 1}, "19000301"},   // a century that is no leap year
      {{2000, 2, 28}, {2000, 2, 29}, "20000229"},  // one divisible by 400 is
  };
  for (const auto& c : cases) {
    const CalendarDate next = daily::nextDay(c.day);
    EXPECT_EQ(next, c.next) << daily::dateText(c.day);
    EXPECT_EQ(daily::dateText(next), c.text);
  }
}

TEST(DailyCalendar, TodayIsEarlierTheSameOrLaterThanTheLastBonusDay) {
  using daily::DayOrder;
  const struct {
    CalendarDate today, last;
    DayOrder order;
  } cases[] = {
      {{2024, 3, 10}, {2024, 3, 10}, DayOrder::Same},
      {{2024, 3, 11}, {2024, 3, 10}, DayOrder::Later},
      {{2024, 4, 1}, {2024, 3, 31}, DayOrder::Later},
      {{2025, 1, 1}, {2024, 12, 31}, DayOrder::Later},
      {{2024, 3, 9}, {2024, 3, 10}, DayOrder::Earlier},
      {{2023, 12, 31}, {2024, 1, 1}, DayOrder::Earlier},
      {{2024, 2, 29}, {2024, 3, 1}, DayOrder::Earlier},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(daily::compareDays(c.today, c.last), c.order) << daily::dateText(c.today);
  }
}

}  // namespace
