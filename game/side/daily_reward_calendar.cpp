/*
 * Decides which gift is due by comparing plain day numbers, so no rule here handles months or leap
 * years itself. A caller turns the clock into a day with localDayOf, asks dailyOfferFor, and
 * passes a claimed offer to afterClaim for the state to store. dayText and dayFromText carry the
 * same numbers through the saved file as dates.
 */
#include "game/side/daily_reward_calendar.h"

#include <chrono>
#include <cstdio>

#include "game/dressup/photo_file.h"

namespace {

using namespace std::chrono;

int32_t dayNumber(year_month_day date) { return static_cast<int32_t>(sys_days(date).time_since_epoch().count()); }

}  // namespace

DailyOffer dailyOfferFor(const DailyCalendarState& state, int32_t today) {
  // A streak day outside 1..7 is treated like a calendar never claimed.
  const bool streakKnown = state.streakDay >= 1 && state.streakDay <= kDailyRewardDays;
  if (!state.lastClaimedDay || !streakKnown) return {true, 1};
  const int32_t last = *state.lastClaimedDay;
  if (today <= last) return {false, state.streakDay};
  // With last = 100 and today = 101, streak day 3 offers day 4 and streak day 7 wraps to day 1.
  if (today == last + 1) return {true, state.streakDay == kDailyRewardDays ? 1 : state.streakDay + 1};
  return {true, 1};  // a day was missed
}

DailyCalendarState afterClaim(const DailyOffer& offer, int32_t today) { return {today, offer.day}; }

int32_t localDayOf(double utcSeconds) {
  // tm_year counts from 1900 and tm_mon from 0, hence the additions below.
  const std::tm local = localTimeOf(utcSeconds);
  return dayNumber(year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                   day{static_cast<unsigned>(local.tm_mday)});
}

std::string dayText(int32_t dayNumberValue) {
  const year_month_day date{sys_days{days{dayNumberValue}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::optional<int32_t> dayFromText(const std::string& text) {
  // Exactly yyyy-MM-dd: digits where digits belong, nothing before or after.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Checking digits first keeps std::stoi from throwing, and from accepting a sign or a space.
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const int y = std::stoi(text.substr(0, 4));
  const unsigned m = static_cast<unsigned>(std::stoi(text.substr(5, 2)));
  const unsigned d = static_cast<unsigned>(std::stoi(text.substr(8, 2)));
  const year_month_day date{year{y}, month{m}, day{d}};
  // Without this, 2023-02-29 would become the number of 1 March.
  if (!date.ok()) return std::nullopt;
  return dayNumber(date);
}
