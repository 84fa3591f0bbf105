/*
 * Holds int settings in a map and mirrors that map to a JSON file. The constructor loads the file
 * once; after that, reads are answered from the map, and a change goes to the map first and then
 * through save(), which rewrites the whole file. A failed write sets unsaved_, so the next setInt
 * or deleteKey writes even if it changes nothing. Loading takes the whole file or none of it: one
 * with bad content is renamed by setDamagedFileAside, out of the way of the next save.
 */
#include "engine/platform/settings_store.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"
#include "engine/serial/json_input.h"

namespace engine {

namespace {

std::optional<int> asInt32(const nlohmann::json& value) {
    // Tested first because nlohmann also calls an unsigned number an integer: 18446744073709551615
    // read as int64_t would wrap to -1 and be accepted. A number written with a fraction, even
    // 3.0, is neither kind and gives nullopt.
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

// Never replaces an earlier damaged copy: "<file>.damaged", then ".damaged.1", ...
std::filesystem::path freeDamagedName(const std::filesystem::path& file) {
    std::filesystem::path candidate = file;
    candidate += ".damaged";
    for (int number = 1;; ++number) {
        std::error_code ignored;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // taken; the rename would otherwise replace it.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored))) return candidate;
        candidate = file;
        candidate += ".damaged." + std::to_string(number);
    }
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::setInt(const std::string& key, int value) {
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        // Setting the value a key already has costs no write, unless an earlier write failed and
        // the change is still waiting.
        if (it->second == value && !unsaved_) return;
        it->second = value;
    }
    save();
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::deleteKey(const std::string& key) {
    // As in setInt, a call that changes nothing still retries a write that failed earlier.
    if (values_.erase(key) == 0 && !unsaved_) return;
    save();
}

void SettingsStore::deleteAll() {
    values_.clear();
    save();
}

bool SettingsStore::save() {
    // An in-memory store has nowhere to write and counts as saved, so the methods that change
    // values need no special case.
    if (file_.empty()) return true;
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values_) object[key] = value;
    std::string error;
    if (!writeFileAtomically(file_, object.dump(2) + "\n", &error)) {
        unsaved_ = true;
        logError("settings: cannot save '" + file_.string() + "', keeping the values in memory: " + error);
        return false;
    }
    unsaved_ = false;
    return true;
}

void SettingsStore::load() {
    std::error_code failure;
    if (!std::filesystem::exists(file_, failure)) return;
    // One that cannot be opened is not damaged: it stays where it is.
    if (!std::ifstream(file_, std::ios::binary)) {
        logError("settings: cannot read '" + file_.string() + "', starting empty: " +
                 std::generic_category().message(errno));
        return;
    }

    // The progress file's limits: a settings file is no bigger or deeper.
    std::string error;
    std::optional<nlohmann::json> document = readJsonFile(file_, error);
    if (!document) {
        // The helper's error starts with the path, which the line names already.
        std::string_view detail = error;
        if (const std::string named = file_.string() + ": "; detail.starts_with(named))
            detail.remove_prefix(named.size());
        return setDamagedFileAside("it is not valid JSON within the limits: " + std::string(detail));
    }
    if (!document->is_object()) return setDamagedFileAside("it is not a JSON object");

    // Half a damaged file is not trusted: one bad value rejects them all.
    std::map<std::string, int> loaded;
    // Filled apart from values_, so returning halfway leaves the store empty rather than holding
    // the keys that came before the bad one.
    for (const auto& [key, value] : document->items()) {
        std::optional<int> number = asInt32(value);
        if (!number) {
            return setDamagedFileAside("the value of \"" + key + "\" is " + shortShown(value) +
                                       ", not a whole number in int32 range");
        }
        loaded.emplace(key, *number);
    }
    values_ = std::move(loaded);
}

// Moves the file to a free name so that a later save() does not write over it. It is called from
// load() before values_ is filled, which is why it has nothing to clear for the store to start
// empty.
void SettingsStore::setDamagedFileAside(const std::string& problem) {
    const std::filesystem::path aside = freeDamagedName(file_);
    std::error_code failure;
    std::filesystem::rename(file_, aside, failure);
    if (failure) {
        logError("settings: '" + file_.string() + "' is damaged (" + problem +
                 "); starting empty, and it could not be moved to '" + aside.string() +
                 "': " + failure.message());
        return;
    }
    logError("settings: '" + file_.string() + "' is damaged (" + problem + "); starting empty, kept it as '" +
             aside.string() + "'");
}

}  // namespace engine
