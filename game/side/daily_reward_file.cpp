/*
 * Turns the claimed day and the streak into a small JSON text and back, and decides which copy on
 * disk to believe. Loading passes the main file's text through the rule check and turns to the
 * older generations when that file is missing or refused. The first generation that passes is
 * saved as the main file again and its state returned. Without a data folder neither loading nor
 * saving touches the disk, and with saves off nothing is written or moved.
 */
#include "game/side/daily_reward_file.h"

#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/process_context.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/data_file.h"
#include "engine/platform/log.h"
#include "engine/serial/json_input.h"

namespace {

using nlohmann::json;

// A real file is some 50 bytes, two levels deep.
constexpr engine::JsonLimits kLimits{.maxBytes = 4096, .maxDepth = 4};

// The state beside a problem is the never-claimed default, so callers must test the problem, not
// the state.
DailyCalendarRead damaged(std::string why) { return {{}, std::move(why)}; }

// A failed move is only logged; loading goes on to the older generations either way.
void setAside(const std::filesystem::path& file) {
  std::filesystem::path aside;
  std::string error;
  if (engine::moveAside(file, &aside, &error))
    engine::logError("daily reward: the refused calendar is kept as " + aside.string());
  else
    engine::logError("daily reward: cannot move the refused calendar aside: " + error);
}

}  // namespace

DailyCalendarRead readDailyCalendarText(std::string_view text) {
  std::string error;
  std::optional<json> doc = engine::parseJson(text, "daily_reward.json", error, kLimits);
  if (!doc) return damaged(error);
  if (!doc->is_object()) return damaged("it is not a JSON object");
  const auto last = doc->find("lastClaimedDay");
  const auto streak = doc->find("streakDay");
  if (last == doc->end() || streak == doc->end()) return damaged("lastClaimedDay and streakDay are both needed");
  if (!last->is_string()) return damaged("lastClaimedDay: expected a date text");
  const std::optional<int32_t> day = dayFromText(last->get<std::string>());
  if (!day) return damaged("lastClaimedDay: \"" + last->get<std::string>().substr(0, 40) + "\" is not a yyyy-MM-dd date");
  if (!streak->is_number_integer()) return damaged("streakDay: expected an integer");
  // Taken in 64 bits so that the range check sees the whole number: 4294967297 is refused, where
  // narrowing it first would give 1.
  const int64_t streakDay = streak->get<int64_t>();
  if (streakDay < 1 || streakDay > kDailyRewardDays)
    return damaged("streakDay: " + std::to_string(streakDay) + " is not a day of the calendar (1.." +
                   std::to_string(kDailyRewardDays) + ")");
  return {{*day, static_cast<int32_t>(streakDay)}, {}};
}

std::string dailyCalendarText(const DailyCalendarState& state) {
  // A calendar never claimed gives an empty object, which readDailyCalendarText refuses for its
  // missing members; only a claimed one reads back.
  json doc = json::object();
  if (state.lastClaimedDay) {
    doc["lastClaimedDay"] = dayText(*state.lastClaimedDay);
    doc["streakDay"] = state.streakDay;
  }
  return doc.dump(2) + "\n";
}

std::filesystem::path dailyCalendarFile() {
  const std::filesystem::path& folder = engine::ProcessContext::current().dataFolder();
  // Joining the name to an empty folder would point into the working directory, so callers get an
  // empty path to test for instead.
  return folder.empty() ? std::filesystem::path() : folder / "daily_reward.json";
}

DailyCalendarState loadDailyCalendar() {
  const std::filesystem::path file = dailyCalendarFile();
  if (file.empty()) return {};
  const engine::DataFileRead read = engine::readDataFile(file, kLimits.maxBytes);
  DailyCalendarRead current;
  switch (read.state) {
    case engine::DataFileState::Missing:
      // The problem stays empty: nothing is logged as damaged, but the older generations are still
      // tried.
      break;
    case engine::DataFileState::Unreadable:
      // Unreadable is not damaged: the file is left alone and read again next start.
      engine::logError("daily reward: cannot read " + file.string() + " (" + read.problem + "); the calendar starts over");
      return {};
    case engine::DataFileState::NotRegular:
    case engine::DataFileState::TooLarge:
      current = damaged(read.problem);
      break;
    case engine::DataFileState::Read:
      current = readDailyCalendarText(read.text);
      if (current.problem.empty()) return current.state;
      break;
  }
  // With saves off a refused file stays where it is and the older generations are not tried.
  if (engine::ProcessContext::current().savesOff()) {
    if (!current.problem.empty()) engine::logError("daily reward: " + file.string() + " is damaged (" + current.problem + ")");
    return {};
  }
  if (!current.problem.empty()) {
    engine::logError("daily reward: " + file.string() + " is damaged (" + current.problem + ")");
    // This comes before the restore below writes to the same path, so that write does not meet the
    // refused file there.
    setAside(file);
  }
  // Missing or refused: the newest good generation, else a new calendar.
  for (int g = 1; g <= engine::kGenerations; ++g) {
    const engine::DataFileRead older = engine::readDataFile(engine::generationFile(file, g), kLimits.maxBytes);
    if (older.state != engine::DataFileState::Read) continue;
    const DailyCalendarRead got = readDailyCalendarText(older.text);
    if (!got.problem.empty()) continue;
    engine::logWarning("daily reward: the calendar is restored from " + older.file.string() + " of " +
                       engine::fileTimeText(older.file));
    // The result is not checked: the restored state counts for this run even if the write fails.
    saveDailyCalendar(got.state);
    return got.state;
  }
  if (!current.problem.empty()) engine::logError("daily reward: the calendar starts over");
  return {};
}

bool saveDailyCalendar(const DailyCalendarState& state) {
  const std::filesystem::path file = dailyCalendarFile();
  // Nothing is kept on disk in this run, or another copy owns the folder.
  if (file.empty() || engine::ProcessContext::current().savesOff()) return true;
  std::string error;
  if (engine::writeFileKeepingGenerations(file, dailyCalendarText(state), engine::kGenerations, &error)) return true;
  engine::logError("daily reward: cannot save the calendar: " + error);
  return false;
}
