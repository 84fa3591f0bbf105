// The daily calendar's file, "daily_reward.json" in the data folder:
//
//   { "lastClaimedDay": "2024-03-07", "streakDay": 3 }
//
// It is written crash-safely after each claim. Read as outside input: a file
// that is too large, not JSON, not an object, or whose members are missing,
// of the wrong type or out of range is damaged; it is logged, kept aside as
// "daily_reward.json.damaged" (the last such copy) and the calendar starts
// over. No file is a calendar never claimed. The coins are never in it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/side/daily_reward_calendar.h"

struct DailyCalendarRead {
  DailyCalendarState state;
  std::string problem;  // why the text was not used; empty when it was
};

// The rules for the file's text alone (no disk), so they can be checked as such.
DailyCalendarRead readDailyCalendarText(std::string_view text);
std::string dailyCalendarText(const DailyCalendarState& state);

// The file in this process's data folder; empty when the run keeps no files.
std::filesystem::path dailyCalendarFile();

// The calendar in the file (a fresh one when there is none or it is damaged).
DailyCalendarState loadDailyCalendar();
// False, logged, when it could not be written.
bool saveDailyCalendar(const DailyCalendarState& state);
