// The daily calendar's rules: seven gifts, one a calendar day of the local
// clock. The first claim, one after a missed day and the one after day 7
// are day 1; a claim on the day after the last is the next day of the
// streak. Nothing waits on the day of the last claim, nor while the clock
// reads an earlier day than that (it was set back): the gift comes once
// that day has passed again.
//
// Days are numbered like std::chrono::sys_days (0 is 1970-01-01), by the
// local date: the player's day turns at local midnight.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

inline constexpr int kDailyRewardDays = 7;

struct DailyCalendarState {
  std::optional<int32_t> lastClaimedDay;  // none: never claimed
  int32_t streakDay = 0;                  // the calendar day last claimed, 1..7 (0 when never)
};

struct DailyOffer {
  bool waiting = false;  // a gift can be claimed today
  int32_t day = 1;       // waiting: the day to claim; else the day last claimed (0 when never)
};

DailyOffer dailyOfferFor(const DailyCalendarState& state, int32_t today);

// The state after claiming `offer` (which must be waiting) on `today`.
DailyCalendarState afterClaim(const DailyOffer& offer, int32_t today);

// The local day of a UTC time in seconds since 1970.
int32_t localDayOf(double utcSeconds);

// "2024-03-07"; a day number from such a text, none unless it is a real date.
std::string dayText(int32_t day);
std::optional<int32_t> dayFromText(const std::string& text);
