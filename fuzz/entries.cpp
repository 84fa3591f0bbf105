/*
 * Feeds arbitrary bytes to the program's parsers and loaders and checks properties that must hold
 * whatever the input is. A target returns an empty string when it has nothing to report, otherwise
 * a sentence that describes the broken property; turning bad input away is a normal result, though
 * usually a reason must come with it. Accepted values are checked against their allowed ranges or
 * written out and read back. targets() ties names to functions for findTarget(). The file-reading
 * targets share one scratch folder, and some switch process-wide state such as the content root,
 * so targets must not run in parallel within a process.
 */
#include "fuzz/entries.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/adnet/ad_network.h"
#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "engine/core/process_context.h"
#include "engine/engine_types.h"
#include "engine/gfx/texture.h"
#include "engine/i18n/mo_catalog.h"
#include "engine/platform/pictures_folder.h"
#include "engine/platform/settings_store.h"
#include "engine/runner/script.h"
#include "engine/serial/json_input.h"
#include "engine/serial/json_writer.h"
#include "engine/serial/scene_loader.h"
#include "game/core/save_data.h"
#include "game/core/progress_file.h"
#include "game/game_types.h"
#include "game/promo/games_info.h"
#include "game/promo/promo_feed_reader.h"
#include "game/side/legal_text.h"
#include "game/side/daily_reward_file.h"

namespace fuzz {

namespace {

// A view of the input's own memory, neither copied nor null-terminated, so it must not outlive the
// input. Callees that want a std::string get a copy made by the caller.
std::string_view asText(Bytes input) {
  return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// One folder of this process for the file-reading targets, emptied before
// every input so nothing of the last one is seen. Removed at exit.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "salon-fuzz-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, which is why the pattern is a mutable
    // string and is read back afterwards. On failure root_ stays empty, and the targets that use
    // the folder return early.
    if (mkdtemp(pattern.data())) root_ = pattern;
  }
  ~Scratch() {
    // The error_code overload keeps a failed removal from throwing out of a destructor, which
    // would end the process.
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }
  // The folder, emptied; empty when it could not be made.
  std::filesystem::path fresh() {
    std::error_code ignored;
    if (root_.empty()) return {};
    // Removes the entries but keeps the folder, so its path stays the same between inputs.
    // remove_all does not follow symbolic links: the links prefabLoader puts here go, while the
    // game content they point to stays.
    for (const auto& entry : std::filesystem::directory_iterator(root_, ignored))
      std::filesystem::remove_all(entry.path(), ignored);
    return root_;
  }

 private:
  std::filesystem::path root_;
};

Scratch& scratch() {
  // Made on first use, so a run of targets that need no files creates no folder, and destroyed at
  // normal exit, which removes it.
  static Scratch s;
  return s;
}

bool writeBytes(const std::filesystem::path& file, Bytes input) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
  // False when the file could not be opened as well as when the write failed, since a failed open
  // leaves the stream in an error state. Callers then skip the input instead of reporting a
  // problem.
  return static_cast<bool>(out);
}

// Files a store or the progress loader set aside as damaged.
size_t damagedCopies(const std::filesystem::path& folder) {
  // Callers compare two counts instead of expecting zero, because a broken input may be set aside
  // on the first read. What matters is that the next read adds no more.
  size_t n = 0;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (entry.path().filename().string().find(".damaged") != std::string::npos) ++n;
  return n;
}

// Nesting of arrays and objects (a scalar is 0), without recursion: a value
// that got past a broken depth cap must not overflow the stack here.
int depthOf(const nlohmann::json& root) {
  // An empty array counts as 1. For {"a":[1]} the object at depth 0 gives 1, the array at depth 1
  // gives 2 and the number is skipped, so the result is 2.
  int deepest = 0;
  std::vector<std::pair<const nlohmann::json*, int>> todo{{&root, 0}};
  while (!todo.empty()) {
    // Copied out of the vector, because pop_back destroys the entry and the emplace_back calls
    // below may move the storage.
    auto [value, depth] = todo.back();
    todo.pop_back();
    if (!value->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *value) todo.emplace_back(&child, depth + 1);
  }
  return deepest;
}

// Passes a refusal only if its message begins with the name the input was given. As the callers
// pass a non-empty name, an empty error is reported too.
std::string refusal(const std::string& error, const std::string& what) {
  if (error.starts_with(what)) return {};
  return "refused with an error that does not name the input: '" + error + "'";
}

// The progress currently held by the SaveData singleton as text, so that two loads can be compared
// as strings.
std::string progressRecord() { return engine::writeRecord(SaveData::Instance()).dump(); }

// The component types scenes and prefabs name, as the game registers them.
void ensureTypes() {
  // The initialiser of a function-local static runs once per process, so the types are registered
  // a single time however many inputs follow. The lambda returns a value only to give the static
  // something to hold.
  static const bool registered = [] {
    engine::registerEngineTypes();
    registerGameTypes();
    return true;
  }();
  (void)registered;
}

}  // namespace

std::span<const Target> targets() {
  // Static, so the returned span and the pointers findTarget() hands out stay valid for the whole
  // run.
  static const Target all[] = {
      {"json_input", jsonInput},     {"progress_load", progressLoad}, {"settings_store", settingsStore},
      {"scene_loader", sceneLoader}, {"prefab_loader", prefabLoader}, {"script_reader", scriptReader},
      {"png_decoder", pngDecoder},   {"ad_config", adConfig},
      {"user_dirs", userDirs},       {"promo_feed", promoFeed},
      {"daily_calendar", dailyCalendar}, {"legal_page", legalPage},
      {"message_catalogue", messageCatalogue},
  };
  return all;
}

// Matches the whole name, case included; null when no target has it.
const Target* findTarget(std::string_view name) {
  for (const Target& t : targets())
    if (name == t.name) return &t;
  return nullptr;
}

// Reads the text under the default limits, again under tight ones, then reads back the dump of the
// result. A text refused in the first or second step ends the check there, provided the error
// names the input.
std::string jsonInput(Bytes input) {
  const std::string_view text = asText(input);
  const std::string what = "fuzz input";
  std::string looseError;
  const auto loose = engine::parseJson(text, what, looseError);
  if (!loose) return refusal(looseError, what);

  // Tight enough that short inputs reach both caps.
  const engine::JsonLimits tight{.maxBytes = 256, .maxDepth = 4};
  std::string tightError;
  const auto strict = engine::parseJson(text, what, tightError, tight);
  if (!strict) return refusal(tightError, what);
  // The caps are inclusive: 256 bytes or a nesting of 4 may be accepted, 257 or 5 may not.
  if (text.size() > tight.maxBytes) return "accepted " + std::to_string(text.size()) + " bytes over a 256 cap";
  if (depthOf(*strict) > tight.maxDepth) return "accepted nesting of " + std::to_string(depthOf(*strict)) + " over a cap of 4";
  // Limits may turn a text away but must not alter the value read from it.
  if (*strict != *loose) return "the same text reads differently under other limits";

  std::string againError;
  // Read under the default limits, not the tight ones, because a dump can be longer than its text:
  // 1e2 comes back as 100.0.
  const auto again = engine::parseJson(strict->dump(), "its dump", againError);
  if (!again) return "its own dump is refused: " + againError;
  if (*again != *strict) return "its own dump reads back as another value";
  return {};
}

std::string progressLoad(Bytes input) {
  const std::filesystem::path folder = scratch().fresh();
  if (folder.empty() || !writeBytes(folder / "SavedGame.json", input)) return {};  // nothing to test here
  engine::ProcessContext::reset(folder);
  VELMORA_SaveLoad::LoadProgress();
  const std::string first = progressRecord();
  // Counted after the first load, which may itself set a broken input aside; the second load is
  // then held to this number.
  const size_t damaged = damagedCopies(folder);

  // A second start of the game reads what the first one left.
  engine::ProcessContext::reset(folder);
  VELMORA_SaveLoad::LoadProgress();
  // The result is kept in a variable instead of returned at once, so that the reset below runs
  // whichever check fails.
  std::string problem;
  if (progressRecord() != first) problem = "a second start holds other progress than the first";
  else if (damagedCopies(folder) != damaged) problem = "the file the first start left is damaged";
  engine::ProcessContext::reset();
  return problem;
}

std::string settingsStore(Bytes input) {
  const std::filesystem::path folder = scratch().fresh();
  // With no scratch folder this would be a bare relative path, but the test on the next line
  // returns before anything is written to it.
  const std::filesystem::path file = folder / "settings.json";
  if (folder.empty() || !writeBytes(file, input)) return {};  // nothing to test here
  {
    // The inner scope destroys the first store before the file is opened again, so the second one
    // reads what a finished run leaves behind.
    engine::SettingsStore store(file);
    store.setInt("fuzz.probe", 7);
  }
  const size_t damaged = damagedCopies(folder);
  engine::SettingsStore reopened(file);
  // The fallback of -1 differs from the 7 written, so a missing key shows up as a lost change.
  if (reopened.getInt("fuzz.probe", -1) != 7) return "a change is lost by the next start";
  if (damagedCopies(folder) != damaged) return "the file the store wrote is damaged";
  return {};
}

// Holds the builder to its contract that a scene and errors exclude each other: exactly one of the
// two must be present. The scene is never made live and is freed on return.
std::string sceneLoader(Bytes input) {
  ensureTypes();
  engine::SceneBuildResult built = engine::buildScene(std::string(asText(input)), "fuzz-scene.json", "FuzzScene", 0);
  if (!built.scene && built.errors.empty()) return "no scene and no error";
  if (built.scene && !built.errors.empty()) return "a scene despite errors: " + built.errors.front();
  return {};
}

std::string prefabLoader(Bytes input) {
  // A content folder of the game's own folders (linked) plus the input as a
  // prefab file, so the input can place the game's prefabs and pictures.
  const std::filesystem::path folder = scratch().fresh();
  if (folder.empty()) return {};  // nothing to test here
  // Remembered so that the real root can be put back; the links below are also made from its
  // entries.
  const std::filesystem::path content = engine::contentRoot();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(content, ec))
    std::filesystem::create_symlink(entry.path(), folder / entry.path().filename(), ec);
  std::filesystem::create_directory(folder / "fuzz", ec);
  if (!writeBytes(folder / "fuzz" / "input.json", input)) return {};
  ensureTypes();
  // The root is switched only around the build, which finds the prefab by its path relative to it.
  engine::setContentRoot(folder);
  std::vector<std::string> errors;
  std::unique_ptr<engine::GameObject> root = engine::buildPrefab("fuzz/input.json", errors);
  // Restored before the checks, so neither a reported problem nor a clean result leaves the next
  // input with the scratch folder as its content root.
  engine::setContentRoot(content);
  if (!root && errors.empty()) return "no prefab and no error";
  if (root && !errors.empty()) return "a prefab despite errors: " + errors.front();
  return {};
}

std::string scriptReader(Bytes input) {
  std::string error;
  const auto steps = engine::parseScript(std::string(asText(input)), error);
  if (!steps) return error.empty() ? "refused without a reason" : "";
  // The actions a parsed step may carry. An action added to the parser has to be added here too,
  // or scripts that use it are reported.
  static const char* const kActions[] = {"click", "press", "move", "release", "drag", "screenshot",
                                         "quit",  "focus", "key",  "touch",   "pad"};
  double last = 0;
  for (const engine::ScriptStep& step : *steps) {
    if (std::find(std::begin(kActions), std::end(kActions), step.action) == std::end(kActions))
      return "accepted a step with action '" + step.action + "'";
    // Written as a negated >= so that NaN fails as well. Equal times pass (0, 1.5, 1.5), and as
    // last starts at 0, a negative first time does not.
    if (!(step.at >= last)) return "steps are not in time order";
    last = step.at;
    // The text is thrown away; the call is there to run the formatting on whatever target the
    // parser accepted.
    if (step.action == "click" || step.action == "press" || step.action == "move" || step.action == "touch")
      (void)engine::selectorText(step.target);  // what a trace line prints of it
  }
  return {};
}

// Compares pictures, not bytes: the encoding may differ from the input file as long as decoding it
// gives the same size and pixels.
std::string pngDecoder(Bytes input) {
  std::string error;
  const std::shared_ptr<engine::Texture> picture = engine::decodePng(input, &error);
  if (!picture) return error.empty() ? "refused without a reason" : "";
  if (picture->width() <= 0 || picture->height() <= 0) return "decoded an empty picture";
  std::vector<uint8_t> encoded;
  if (!engine::encodePng(*picture, encoded, &error)) return "a decoded picture cannot be encoded: " + error;
  const std::shared_ptr<engine::Texture> again = engine::decodePng(encoded, &error);
  if (!again) return "its own encoding does not decode: " + error;
  // The sizes are compared first because memcmp reads the first picture's byte count from both
  // buffers; the short circuit keeps it from running on a smaller one.
  if (again->width() != picture->width() || again->height() != picture->height() ||
      std::memcmp(again->pixels(), picture->pixels(), picture->byteSize()) != 0)
    return "a PNG round trip changes the picture";
  return {};
}

namespace {

// What the network may be given: 0..1 rates, 0..3600 s times.
std::string behaviourProblem(const char* format, const engine::adnet::FormatBehaviour& b) {
  const auto rate = [](double r) { return std::isfinite(r) && r >= 0 && r <= 1; };
  if (!rate(b.fillRate)) return std::string("accepted ") + format + ".fillRate " + std::to_string(b.fillRate);
  if (!rate(b.showFailureRate))
    return std::string("accepted ") + format + ".showFailureRate " + std::to_string(b.showFailureRate);
  // An unset latency passes. When set, both ends of the range are allowed, so 0 and 3600 are fine.
  if (b.latency && !(std::isfinite(*b.latency) && *b.latency >= 0 && *b.latency <= 3600))
    return std::string("accepted ") + format + ".latency " + std::to_string(*b.latency);
  return {};
}

}  // namespace

std::string adConfig(Bytes input) {
  std::string error;
  const auto doc = engine::parseJson(asText(input), "ads file", error);
  if (!doc) return refusal(error, "ads file");
  // Cleared so that any text found in it after an accepted configuration comes from
  // parseNetworkConfig and not from the JSON step.
  error.clear();
  const auto config = engine::adnet::parseNetworkConfig(*doc, error);
  if (!config) return error.empty() ? "refused without a reason" : "";
  if (!error.empty()) return "accepted with an error: " + error;
  const double times[] = {config->initLatency, config->loadLatency, config->rewardedSeconds,
                          config->interstitialCloseAfter};
  for (double t : times)
    if (!(std::isfinite(t) && t >= 0 && t <= 3600)) return "accepted a time of " + std::to_string(t);
  // Unlike the times above, the reward has no upper bound; it only has to be finite and not
  // negative.
  if (!(std::isfinite(config->reward.amount) && config->reward.amount >= 0))
    return "accepted a reward of " + std::to_string(config->reward.amount);
  if (config->paid.value < 0) return "accepted a negative paid value";
  // The names become the prefix of a reported problem, as in "banner.fillRate".
  const std::pair<const char*, const engine::adnet::FormatBehaviour*> formats[] = {
      {"banner", &config->banner}, {"interstitial", &config->interstitial},
      {"rewarded", &config->rewarded}, {"app_open", &config->appOpen}};
  for (const auto& [name, b] : formats)
    if (std::string problem = behaviourProblem(name, *b); !problem.empty()) return problem;
  return {};
}

// A folder taken from the file is absolute, climbs nowhere and holds no
// control character; home itself is never taken.
std::string userDirs(Bytes input) {
  const std::filesystem::path home = "/home/player";
  const std::optional<std::string> value = engine::userDirsEntry(asText(input), "XDG_PICTURES_DIR");
  // A text without the entry is an ordinary outcome and needs no reason, unlike a value that is
  // present but refused below.
  if (!value) return {};
  std::string why;
  const std::optional<std::filesystem::path> folder = engine::userDirPath(*value, home, &why);
  if (!folder) return why.empty() ? "refused without a reason" : "";
  if (!folder->is_absolute()) return "took a relative folder: " + folder->string();
  // Compares whole path parts, so a folder whose name merely contains two dots, such as "a..b", is
  // not taken for a climb.
  for (const auto& part : *folder)
    if (part == "..") return "took a folder that climbs: " + folder->string();
  // Unsigned, because where char is signed the bytes of non-ASCII UTF-8 names would be negative
  // and pass for control characters.
  for (unsigned char c : folder->string())
    if (c < 0x20 || c == 0x7F) return "took a folder with a control character";
  // Both sides are normalised so that another spelling, such as /home/./player, is still
  // recognised as home.
  if (folder->lexically_normal() == home.lexically_normal()) return "took home itself";
  return {};
}

namespace {

// The record as the feed sees it, with which entries hold an icon: an icon
// is no field, so the written record alone would not show one lost.
std::string feedRecord(GamesInfo& record) {
  std::string shown = engine::writeRecord(record).dump();
  // Added in the order of the games, so an icon that moves from one game to another changes the
  // text as well.
  for (const GamesData& game : record.gamesData) shown += game.appIcon ? " icon" : " none";
  return shown;
}

}  // namespace

// Applies the text to a copy of a record that already holds one game with an icon. A refused feed
// must leave that copy untouched; an accepted one must give the same record when applied again on
// top of its own result.
std::string promoFeed(Bytes input) {
  const std::string_view text = asText(input);
  const auto icon = std::make_shared<engine::Texture>(2, 2);
  GamesInfo held({GamesData{"2.1", "Held", "https://example.com/held", icon}},
                 AdsData{true, "House", "House", "House"});
  const std::string before = feedRecord(held);

  GamesInfo record = held;
  const FeedRead first = applyFeedText(text, record);
  if (first.refused) {
    if (first.refusal.empty()) return "refused without a reason";
    if (!first.refusal.starts_with("the feed"))
      return "refused with a reason that does not name the feed: '" + first.refusal + "'";
    if (feedRecord(record) != before) return "a refused feed changed the record";
    // The record text only shows that some icon is there; comparing the pointers proves it is the
    // very texture held before.
    if (record.gamesData.size() != 1 || record.gamesData[0].appIcon != icon) return "a refused feed lost the icon held";
    return {};
  }
  if (!first.refusal.empty()) return "accepted with a reason: " + first.refusal;
  const std::string once = feedRecord(record);
  const FeedRead second = applyFeedText(text, record);
  if (second.refused) return "the same feed refused the second time: " + second.refusal;
  if (feedRecord(record) != once) return "a second application of the same feed gave another record";
  return {};
}

std::string dailyCalendar(Bytes input) {
  const DailyCalendarRead read = readDailyCalendarText(asText(input));
  if (!read.problem.empty()) return {};
  const DailyCalendarState& state = read.state;
  // The two fields go together: with a claimed day the streak day is 1 to 7, without one it is 0.
  if (state.lastClaimedDay && (state.streakDay < 1 || state.streakDay > 7))
    return "accepted a streak day of " + std::to_string(state.streakDay);
  if (!state.lastClaimedDay && state.streakDay != 0) return "accepted a streak without a claimed day";
  // An accepted state is written out and read again, and both fields must come back unchanged.
  const DailyCalendarRead again = readDailyCalendarText(dailyCalendarText(state));
  if (!again.problem.empty()) return "the calendar's own text is refused: " + again.problem;
  if (again.state.lastClaimedDay != state.lastClaimedDay || again.state.streakDay != state.streakDay)
    return "the calendar reads back otherwise from its own text";
  return {};
}

std::string legalPage(Bytes input) {
  const std::string_view text = asText(input);
  const LegalText page = legalTextOf(text);
  if (page.title.find('\n') != std::string::npos) return "a title of more than one line";
  if (!page.body.empty() && (page.body.front() == '\n' || page.body.back() == '\n'))
    return "the body starts or ends with a line break";
  // Three line breaks in a row are two blank lines; "\n\n", a single blank line, is allowed.
  if (page.body.find("\n\n\n") != std::string::npos) return "more than one blank line in a row";
  // Without markup the page is its words, white space run together.
  if (text.find_first_of("<&") == std::string_view::npos) {
    std::string words;
    bool space = false;
    for (char c : text) {
      if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
        // Only notes that a space is due; it is written when the next word starts. Leading white
        // space is dropped because words is still empty, and trailing white space because no word
        // follows: "  a \n b " becomes "a b".
        space = !words.empty();
        continue;
      }
      if (space) words += ' ';
      space = false;
      words += c;
    }
    if (!page.title.empty() || page.body != words) return "plain text read as something else";
  }
  return {};
}

std::string messageCatalogue(Bytes input) {
  std::string error;
  const std::optional<engine::MoCatalog> catalog = engine::MoCatalog::fromBytes(asText(input), error);
  if (!catalog) return error.empty() ? "refused without a reason" : std::string();
  const unsigned forms = catalog->pluralForms().count();
  // The count bounds the form index checked in the loop below, so it is tested first.
  if (forms < 1 || forms > 10) return "accepted a rule of " + std::to_string(forms) + " forms";
  // Small numbers, an 11 and a 21, which many languages' plural rules treat differently, and the
  // largest value the type holds.
  for (uint64_t n : {uint64_t{0}, uint64_t{1}, uint64_t{2}, uint64_t{5}, uint64_t{11}, uint64_t{21}, UINT64_MAX}) {
    if (catalog->pluralForms().formFor(n) >= forms) return "a form past the rule's count for n = " + std::to_string(n);
    // The result is dropped, as is that of find() below: the lookups only have to get through
    // whatever tables the accepted bytes describe.
    catalog->findPlural("%d coin", n);
  }
  catalog->find("Play");
  return {};
}

}  // namespace fuzz
