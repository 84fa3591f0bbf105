#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

namespace engine {

// The player's persistent key -> int settings, kept in a JSON object file.
// Every change is written through at once, atomically, so a crash never loses
// a setting; each save keeps the previous good files as "<file>.1" .. ".3".
// A damaged file, or anything but a regular file, is moved aside by rename
// to "<file>.damaged" (the newest few kept) and the store starts from the
// newest good generation, else empty. A save that fails is logged once per
// problem and retried at later changes, backing off from 1 to 64 seconds.
class SettingsStore {
public:
    // In memory only: nothing is read or written.
    SettingsStore() = default;
    // Loads `file` if it exists; a missing file is an empty store. ReadOnly
    // (another copy of the game owns the folder): read, never written.
    enum class Access { ReadWrite, ReadOnly };
    explicit SettingsStore(std::filesystem::path file, Access access = Access::ReadWrite);
    // Values still unsaved (a save backing off) get a last try.
    ~SettingsStore();

    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes every value to the file now. On failure logs it (once per
    // problem), keeps the values in memory and returns false.
    bool save();

    // Empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }

    // The largest settings file read.
    static constexpr size_t kMaxBytes = 8u << 20;

private:
    void load();
    void changed();  // a write-through save, unless backing off after a failure
    void setDamagedFileAside(const std::string& problem);

    std::filesystem::path file_;
    std::map<std::string, int> values_;
    bool unsaved_ = false;
    bool readOnly_ = false;
    int lastProblem_ = 0;  // errno of the failure logged already
    std::chrono::steady_clock::time_point retryAt_{};
    std::chrono::seconds backoff_{0};
};

}  // namespace engine
