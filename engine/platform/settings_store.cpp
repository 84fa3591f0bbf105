/*
 * Holds the settings in a map and rewrites the whole file when they change. The constructor loads
 * the file or, failing that, an older generation; setters and deleters then edit the map and go
 * through changed() to save(). A failed save sets unsaved_ and a time before which changed() does
 * not try again. No timer runs: a retry comes with a later change, a direct save() or the
 * destructor.
 */
#include "engine/platform/settings_store.h"

#include <cerrno>
#include <cstdint>
#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"
#include "engine/platform/data_file.h"
#include "engine/platform/log.h"
#include "engine/serial/json_input.h"

namespace engine {

namespace {

// The unsigned case comes first because the JSON library also counts unsigned numbers as integers,
// and a huge one read as int64 would wrap. 2147483647 is accepted and 2147483648 refused;
// fractions, strings and booleans are refused too, even 1.0.
std::optional<int> asInt32(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    return std::nullopt;
}

// A value as the log shows it: scalars as written, cut short; arrays and
// objects only by kind, so showing one never walks its nesting.
std::string shortShown(const nlohmann::json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    std::string shown = value.dump();
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    return shown;
}

// The values of a settings text; nullopt with `problem` set when any is bad.
std::optional<std::map<std::string, int>> valuesOf(const std::string& text, const std::string& what,
                                                   std::string& problem) {
    std::string error;
    std::optional<nlohmann::json> document = parseJson(text, what, error);
    if (!document) {
        std::string_view detail = error;
        // The callers' log lines already name the file, so a leading "<what>: " is taken off the
        // parser's message.
        if (const std::string named = what + ": "; detail.starts_with(named)) detail.remove_prefix(named.size());
        problem = "it is not valid JSON within the limits: " + std::string(detail);
        return std::nullopt;
    }
    if (!document->is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    // Half a damaged file is not trusted: one bad value rejects them all.
    std::map<std::string, int> loaded;
    for (const auto& [key, value] : document->items()) {
        std::optional<int> number = asInt32(value);
        if (!number) {
            problem = "the value of \"" + key + "\" is " + shortShown(value) + ", not a whole number in int32 range";
            return std::nullopt;
        }
        loaded.emplace(key, *number);
    }
    // An empty object gives an empty map, not nullopt, so a file without settings is valid and not
    // taken for damaged.
    return loaded;
}

constexpr std::chrono::seconds kFirstBackoff{1}, kLongestBackoff{64};

}  // namespace

// load() uses both file_ and readOnly_, so they have to be set before the body runs.
SettingsStore::SettingsStore(std::filesystem::path file, Access access)
    : file_(std::move(file)), readOnly_(access == Access::ReadOnly) {
    load();
}

SettingsStore::~SettingsStore() {
    // Calls save() directly, so this try is made even if the backoff has not run out.
    if (unsaved_) save();
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::setInt(const std::string& key, int value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        // Setting the same value again costs no write. With unsaved values it goes on, so that
        // even an unchanged value gives the retry a chance.
        if (it->second == value && !unsaved_) return;
        it->second = value;
    }
    changed();
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::deleteKey(const std::string& key) {
    // As in setInt, deleting a missing key writes nothing unless earlier values still wait to be
    // saved.
    if (values_.erase(key) == 0 && !unsaved_) return;
    changed();
}

void SettingsStore::deleteAll() {
    values_.clear();
    changed();
}

void SettingsStore::changed() {
    // After a first failure, changes within one second only alter the map; the next one after that
    // writes them all together. Nothing is lost by skipping, because save() writes the whole map
    // and not single changes.
    if (unsaved_ && std::chrono::steady_clock::now() < retryAt_) return;  // kept in memory for now
    save();
}

bool SettingsStore::save() {
    if (file_.empty() || readOnly_) return true;  // in memory only, as asked
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values_) object[key] = value;
    std::string error;
    if (!writeFileKeepingGenerations(file_, object.dump(2) + "\n", kGenerations, &error)) {
        // errno is taken at once, before the clock, the log or a string allocation can change it.
        const int problem = errno;
        unsaved_ = true;
        // Repeated failures wait 1, 2, 4, 8, 16, 32 and then 64 seconds each time; a success sets
        // this back to zero.
        backoff_ = backoff_.count() == 0 ? kFirstBackoff : std::min(backoff_ * 2, kLongestBackoff);
        retryAt_ = std::chrono::steady_clock::now() + backoff_;
        // The same failure again and again is one line in the log.
        if (problem != lastProblem_)
            logError("settings: cannot save '" + file_.string() + "', keeping the values in memory and trying again later: " +
                     error);
        lastProblem_ = problem;
        return false;
    }
    // lastProblem_ is nonzero only after a failed save, so ordinary saves stay out of the log.
    if (lastProblem_ != 0) logInfo("settings: saved '" + file_.string() + "' again");
    unsaved_ = false;
    lastProblem_ = 0;
    backoff_ = std::chrono::seconds{0};
    return true;
}

// Runs once, from the constructor. A good file ends it at once; a missing or damaged one leads on
// to the older generations, but only when the store may write. In the remaining cases values_
// stays empty.
void SettingsStore::load() {
    const DataFileRead read = readDataFile(file_, kMaxBytes);
    std::string problem;
    switch (read.state) {
        case DataFileState::Missing:
            // `problem` stays empty, so nothing is moved aside or reported as damaged, yet the
            // generations are still searched.
            break;
        case DataFileState::Unreadable:
            // One that cannot be opened is not damaged: it stays where it is.
            logError("settings: cannot read '" + file_.string() + "', starting empty: " + read.problem);
            return;
        case DataFileState::NotRegular:
        case DataFileState::TooLarge:
            problem = read.problem;
            break;
        case DataFileState::Read:
            if (std::optional<std::map<std::string, int>> values = valuesOf(read.text, file_.string(), problem)) {
                values_ = std::move(*values);
                return;
            }
            break;
    }
    // A read-only store must not rename or write files, so it stops before the steps that do both.
    if (readOnly_) {
        if (!problem.empty()) logError("settings: '" + file_.string() + "' is damaged (" + problem + "); starting empty");
        return;
    }
    // Comes before the search because the save() after a restore writes to this same name, and the
    // damaged contents should be out of the way by then.
    if (!problem.empty()) setDamagedFileAside(problem);
    // Missing or refused: the newest good generation, if any.
    for (int g = 1; g <= kGenerations; ++g) {
        const DataFileRead older = readDataFile(generationFile(file_, g), kMaxBytes);
        // A gap does not end the search: with ".1" missing, ".2" and ".3" are still tried. One
        // that reads but holds bad values is passed over too, without a log line.
        if (older.state != DataFileState::Read) continue;
        std::string olderProblem;
        if (std::optional<std::map<std::string, int>> values = valuesOf(older.text, older.file.string(), olderProblem)) {
            values_ = std::move(*values);
            logWarning("settings: restored from '" + older.file.string() + "' of " + fileTimeText(older.file));
            // Puts the restored values back under the main name, so the next start finds them
            // there. If this fails, they stay in memory as unsaved and are retried like any
            // change.
            save();
            return;
        }
    }
}

// Logs the damage whether or not the rename works, and leaves values_ alone. A failed rename does
// not stop load(), which goes on to the generations.
void SettingsStore::setDamagedFileAside(const std::string& problem) {
    std::filesystem::path aside;
    std::string error;
    if (!moveAside(file_, &aside, &error)) {
        logError("settings: '" + file_.string() + "' is damaged (" + problem + "); starting empty, and " + error);
        return;
    }
    logError("settings: '" + file_.string() + "' is damaged (" + problem + "); kept it as '" + aside.string() + "'");
}

}  // namespace engine
