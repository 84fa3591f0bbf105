// The cross-promotion feed and icons kept in the data folder for the next
// run, so the "More games" panel fills at once, before (or without) the
// network: <data>/promo/feed.json as it came, and one icon per game as
// <data>/promo/icons/<SHA-256 of its name>.png (a name from a server never
// becomes a path). A file's age is its modification time. Everything here
// is read as outside input: capped in size, icons decoded and checked like
// downloads, and a copy that cannot be read is logged and passed over.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture;
}

// A feed kept this long is used as it is; an older one is shown while a
// new one is fetched. Icons change seldom.
inline constexpr double kPromoFeedFreshSeconds = 24 * 60 * 60;
inline constexpr double kPromoIconFreshSeconds = 7 * 24 * 60 * 60;

struct KeptFeed {
  std::string text;
  double ageSeconds = 0;  // negative: dated in the future (a clock put back)
};

// The folder for `dataFolder`; empty when the run keeps no files.
std::filesystem::path promoCopyFolder(const std::filesystem::path& dataFolder);

std::optional<KeptFeed> readKeptFeed(const std::filesystem::path& folder);
bool keepFeed(const std::filesystem::path& folder, const std::string& text);

struct KeptIcon {
  std::shared_ptr<engine::Texture> icon;
  double ageSeconds = 0;
};
std::optional<KeptIcon> readKeptIcon(const std::filesystem::path& folder, const std::string& appName);
bool keepIcon(const std::filesystem::path& folder, const std::string& appName, const engine::Texture& icon);

// Whether a copy of this age is still good (a future date is not).
inline bool freshFor(double ageSeconds, double freshSeconds) { return ageSeconds >= 0 && ageSeconds < freshSeconds; }
