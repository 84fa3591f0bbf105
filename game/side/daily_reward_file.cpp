/*
 * Moves the calendar between memory and its JSON file, keeping the text rules apart from the disk
 * access. loadDailyCalendar finds the path, reads at most the allowed size and hands the text to
 * readDailyCalendarText, whose `problem` decides between using the state and starting over.
 * saveDailyCalendar goes the other way through dailyCalendarText. Failures end as a log line and a
 * fresh state or false, so callers need no error handling of their own to go on.
 */
#include "game/side/daily_reward_file.h"

#include <optional>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/process_context.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"
#include "engine/serial/json_input.h"

namespace {

using nlohmann::json;

// A real file is some 50 bytes, two levels deep.
constexpr engine::JsonLimits kLimits{.maxBytes = 4096, .maxDepth = 4};

DailyCalendarRead damaged(std::string why) { return {{}, std::move(why)}; }

void keepAside(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  // += appends to the file name itself; /= would make a path below the file.
  aside += ".damaged";
  std::string error;
  if (engine::copyFileAtomically(file, aside, &error))
    engine::logError("daily reward: the damaged calendar is kept as " + aside.string());
  else
    engine::logError("daily reward: cannot keep the damaged calendar as " + aside.string() + ": " + error);
}

}  // namespace

DailyCalendarRead readDailyCalendarText(std::string_view text) {
  std::string error;
  std::optional<json> doc = engine::parseJson(text, "daily_reward.json", error, kLimits);
  if (!doc) return damaged(error);
  if (!doc->is_object()) return damaged("it is not a JSON object");
  const auto last = doc->find("lastClaimedDay");
  const auto streak = doc->find("streakDay");
  // Both iterators are checked here because the lines below dereference them.
  if (last == doc->end() || streak == doc->end()) return damaged("lastClaimedDay and streakDay are both needed");
  if (!last->is_string()) return damaged("lastClaimedDay: expected a date text");
  const std::optional<int32_t> day = dayFromText(last->get<std::string>());
  // The quoted value is cut to 40 characters so that a long string cannot flood the log.
  if (!day) return damaged("lastClaimedDay: \"" + last->get<std::string>().substr(0, 40) + "\" is not a yyyy-MM-dd date");
  if (!streak->is_number_integer()) return damaged("streakDay: expected an integer");
  // Read as 64 bits so the range check sees the real value: 4294967299 narrowed to 32 bits first
  // would pass as 3.
  const int64_t streakDay = streak->get<int64_t>();
  if (streakDay < 1 || streakDay > kDailyRewardDays)
    return damaged("streakDay: " + std::to_string(streakDay) + " is not a day of the calendar (1.." +
                   std::to_string(kDailyRewardDays) + ")");
  return {{*day, static_cast<int32_t>(streakDay)}, {}};
}

std::string dailyCalendarText(const DailyCalendarState& state) {
  json doc = json::object();
  if (state.lastClaimedDay) {
    doc["lastClaimedDay"] = dayText(*state.lastClaimedDay);
    doc["streakDay"] = state.streakDay;
  }
  return doc.dump(2) + "\n";
}

std::filesystem::path dailyCalendarFile() {
  const std::filesystem::path& folder = engine::ProcessContext::current().dataFolder();
  return folder.empty() ? std::filesystem::path() : folder / "daily_reward.json";
}

DailyCalendarState loadDailyCalendar() {
  const std::filesystem::path file = dailyCalendarFile();
  if (file.empty()) return {};
  std::error_code ec;
  // The error_code overload does not throw; a failed check gives false and is handled like no
  // file.
  if (!std::filesystem::exists(file, ec)) return {};
  std::string error;
  bool tooLarge = false;
  std::optional<std::string> text = engine::readWholeFile(file, &error, kLimits.maxBytes, &tooLarge);
  // Both kinds of damage, bad text and excess size, are gathered in `read` so that they share the
  // logging and the copy below.
  DailyCalendarRead read;
  if (text) read = readDailyCalendarText(*text);
  else if (tooLarge) read = damaged("larger than " + std::to_string(kLimits.maxBytes) + " bytes");
  else {
    // Unreadable is not damaged: the file is left alone and read again next start.
    engine::logError("daily reward: cannot read " + file.string() + " (" + error + "); the calendar starts over");
    return {};
  }
  if (read.problem.empty()) return read.state;
  engine::logError("daily reward: " + file.string() + " is damaged (" + read.problem + "); the calendar starts over");
  // The copy has to be taken now, because the next save writes to the same path.
  keepAside(file);
  return {};
}

bool saveDailyCalendar(const DailyCalendarState& state) {
  const std::filesystem::path file = dailyCalendarFile();
  // An empty path counts as success, so a run without a data folder reports no failed save.
  if (file.empty()) return true;  // nothing is kept on disk in this run
  std::string error;
  if (engine::writeFileAtomically(file, dailyCalendarText(state), &error)) return true;
  engine::logError("daily reward: cannot save the calendar: " + error);
  return false;
}
