#include "engine/platform/settings_store.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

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

// Never replaces an earlier damaged copy: "<file>.damaged", then ".damaged.1", ...
std::filesystem::path freeDamagedName(const std::filesystem::path& file) {
    std::filesystem::path candidate = file;
    candidate += ".damaged";
    for (int number = 1;; ++number) {
        std::error_code ignored;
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
        if (it->second == value && !unsaved_) return;
        it->second = value;
    }
    save();
}

bool SettingsStore::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void SettingsStore::deleteKey(const std::string& key) {
    if (values_.erase(key) == 0 && !unsaved_) return;
    save();
}

void SettingsStore::deleteAll() {
    values_.clear();
    save();
}

bool SettingsStore::save() {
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

    std::string error;
    std::optional<std::string> text = readWholeFile(file_, &error);
    if (!text) {
        logError("settings: cannot read '" + file_.string() + "', starting empty: " + error);
        return;
    }

    nlohmann::json document = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return setDamagedFileAside("it is not valid JSON");
    if (!document.is_object()) return setDamagedFileAside("it is not a JSON object");

    // Half a damaged file is not trusted: one bad value rejects them all.
    std::map<std::string, int> loaded;
    for (const auto& [key, value] : document.items()) {
        std::optional<int> number = asInt32(value);
        if (!number) {
            std::string shown = value.dump();
            if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
            return setDamagedFileAside("the value of \"" + key + "\" is " + shown +
                                       ", not a whole number in int32 range");
        }
        loaded.emplace(key, *number);
    }
    values_ = std::move(loaded);
}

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
