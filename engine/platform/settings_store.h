#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// The player's persistent key -> int settings, kept in a JSON object file.
// Every change is written through at once, atomically, so a crash never loses
// a setting. A damaged file is moved aside to "<file>.damaged" (then
// ".damaged.1", ".damaged.2", ...) and the store starts empty.
class SettingsStore {
public:
    // In memory only: nothing is read or written.
    SettingsStore() = default;
    // Loads `file` if it exists; a missing file is an empty store.
    explicit SettingsStore(std::filesystem::path file);

    int getInt(const std::string& key, int defaultValue = 0) const;
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes every value to the file. On failure logs it, keeps the values in
    // memory (the next change tries again) and returns false.
    bool save();

    // Empty for an in-memory store.
    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    void setDamagedFileAside(const std::string& problem);

    std::filesystem::path file_;
    std::map<std::string, int> values_;
    bool unsaved_ = false;
};

}  // namespace engine
