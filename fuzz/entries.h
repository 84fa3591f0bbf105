// The entry functions of the fuzz targets, one per kind of outside input the
// game reads. The libFuzzer programs (fuzz/fuzz_target.cpp, built by
// scripts/fuzz) and the replay test (tests/engine/fuzz_regressions_test.cpp)
// call the same functions, so a kept input replays exactly as it was found.
//
// Each returns an empty string when the input was handled as it must be
// (accepted, or refused with a reason), else what went wrong. A crash, a
// sanitizer report or an escaping exception is a finding as well.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

using Bytes = std::span<const uint8_t>;
using Entry = std::string (*)(Bytes input);

struct Target {
  const char* name;  // the folder name under fuzz/corpus and fuzz/regressions
  Entry entry;
};

// Every target, in a fixed order.
std::span<const Target> targets();
// Null when there is no target of that name.
const Target* findTarget(std::string_view name);

// engine::parseJson with the default and with tight limits.
std::string jsonInput(Bytes input);
// VELMORA_SaveLoad::LoadProgress on the input as SavedGame.json, then a
// second start from what the first left on disk.
std::string progressLoad(Bytes input);
// engine::SettingsStore on the input as settings.json, one change, reopened.
std::string settingsStore(Bytes input);
// engine::buildScene on the input, with the engine's and the game's types.
std::string sceneLoader(Bytes input);
// engine::buildPrefab on the input as a prefab file among the game's content.
std::string prefabLoader(Bytes input);
// engine::parseScript on the input.
std::string scriptReader(Bytes input);
// engine::decodePng on the input; a picture that decodes survives a PNG
// round trip unchanged.
std::string pngDecoder(Bytes input);
// engine::adnet::parseNetworkConfig on the input as an --ads file: an
// accepted config holds only numbers in range.
std::string adConfig(Bytes input);
// A user-dirs.dirs file: the pictures entry read and turned into a folder.
std::string userDirs(Bytes input);
// applyFeedText on the input as the cross-promotion feed, onto a record
// held from before: a refused feed leaves it as it was, an accepted one is
// what a second application of the same text gives.
std::string promoFeed(Bytes input);
// readDailyCalendarText on the input as daily_reward.json: an accepted
// calendar holds a streak day of 1 to 7 and reads back the same from the
// text it is written as; a refusal says why.
std::string dailyCalendar(Bytes input);
// legalTextOf on the input as one of the legal pages: the title is one line,
// the body has no line break at either end and no more than one blank line
// in a row, and a page of plain text (no '<' or '&') reads as that text.
std::string legalPage(Bytes input);
// engine::MoCatalog::fromBytes on the input as a compiled message catalogue:
// a refusal says why; an accepted one answers lookups, plural ones for any
// count, with one of the forms it holds.
std::string messageCatalogue(Bytes input);

}  // namespace fuzz
