/*
 * Keeps the promotion feed and its icons as files between runs and hands them back with their age,
 * leaving it to the caller to judge what is fresh. Reads are capped at the same sizes as the
 * downloads and give nullopt for anything missing or unusable, so the caller carries on as if
 * nothing had been kept. Writes report failure by a log line and false. An empty folder path turns
 * reading and writing off.
 */
#include "game/promo/promo_disk_copy.h"

#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <span>
#include <system_error>
#include <vector>

#include "engine/gfx/texture.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/log.h"
#include "game/promo/cross_promotion_manager.h"
#include "game/promo/promo_feed_reader.h"

namespace {

// The file is named by the SHA-256 of the game's name: 32 bytes, so 64 hex digits. A name from the
// feed may hold slashes or dots, and used directly it could point outside the icons folder. The
// same name gives the same file, so a newer icon replaces the older one.
std::filesystem::path iconFile(const std::filesystem::path& folder, const std::string& appName) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(appName.data(), appName.size(), digest, &length, EVP_sha256(), nullptr);
  std::string hex;
  // Two digits and the closing zero; %02x keeps the leading zero, so byte 10 becomes 0a and the
  // length stays fixed.
  char pair[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    hex += pair;
  }
  return folder / "icons" / (hex + ".png");
}

// Seconds since the file was last written; nullopt when it has no date.
std::optional<double> ageOf(const std::filesystem::path& file) {
  std::error_code failure;
  const auto written = std::filesystem::last_write_time(file, failure);
  if (failure) return std::nullopt;
  const auto now = std::filesystem::file_time_type::clock::now();
  // Negative when the file is dated later than the clock, as after the clock was set back.
  return std::chrono::duration<double>(now - written).count();
}

std::optional<std::string> readCapped(const std::filesystem::path& file, size_t maxBytes, const char* what) {
  std::error_code failure;
  // A missing file is the normal case on a first run and is passed over without a warning; only a
  // file that exists but cannot be read gets one.
  if (!std::filesystem::exists(file, failure)) return std::nullopt;
  std::string why;
  std::optional<std::string> bytes = engine::readWholeFile(file, &why, maxBytes);
  if (!bytes) engine::logWarning(std::string("cross promotion: the kept ") + what + " " + file.string() +
                                 " cannot be read (" + why + "); passed over");
  return bytes;
}

bool writeKept(const std::filesystem::path& file, std::string_view bytes, const char* what) {
  std::string why;
  // The folder is made first, and the write is tried only if that worked, so why holds the reason
  // of the step that failed.
  if (engine::ensureFolder(file.parent_path(), &why) && engine::writeFileAtomically(file, bytes, &why)) return true;
  engine::logWarning(std::string("cross promotion: the ") + what + " is not kept for the next run: " + why);
  return false;
}

}  // namespace

std::filesystem::path promoCopyFolder(const std::filesystem::path& dataFolder) {
  return dataFolder.empty() ? std::filesystem::path() : dataFolder / "promo";
}

std::optional<KeptFeed> readKeptFeed(const std::filesystem::path& folder) {
  if (folder.empty()) return std::nullopt;
  const std::filesystem::path file = folder / "feed.json";
  std::optional<std::string> text = readCapped(file, kMaxFeedBytes, "feed");
  // The age comes from the file's date, so each rewrite by keepFeed starts it again from zero.
  const std::optional<double> age = text ? ageOf(file) : std::nullopt;
  if (!text || !age) return std::nullopt;
  return KeptFeed{std::move(*text), *age};
}

bool keepFeed(const std::filesystem::path& folder, const std::string& text) {
  return !folder.empty() && writeKept(folder / "feed.json", text, "feed");
}

std::optional<KeptIcon> readKeptIcon(const std::filesystem::path& folder, const std::string& appName) {
  if (folder.empty()) return std::nullopt;
  const std::filesystem::path file = iconFile(folder, appName);
  std::optional<std::string> bytes = readCapped(file, kMaxIconBytes, "icon");
  const std::optional<double> age = bytes ? ageOf(file) : std::nullopt;
  if (!bytes || !age) return std::nullopt;
  std::string why;
  std::shared_ptr<engine::Texture> icon =
      engine::decodePng(std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), &why);
  // The byte cap does not limit the sides, since a small PNG can unpack to a very large picture,
  // so they are checked after decoding.
  if (icon && (icon->width() > kMaxIconSide || icon->height() > kMaxIconSide)) {
    icon.reset();
    why = "larger than an icon";
  }
  if (!icon) {
    engine::logWarning("cross promotion: the kept icon " + file.string() + " is no icon (" + why + "); passed over");
    return std::nullopt;
  }
  return KeptIcon{std::move(icon), *age};
}

bool keepIcon(const std::filesystem::path& folder, const std::string& appName, const engine::Texture& icon) {
  if (folder.empty()) return false;
  std::vector<uint8_t> png;
  std::string why;
  // The decoded picture is encoded again as PNG, so the file holds what readKeptIcon can decode,
  // whatever bytes the server sent.
  if (!engine::encodePng(icon, png, &why)) {
    engine::logWarning("cross promotion: an icon is not kept for the next run: " + why);
    return false;
  }
  return writeKept(iconFile(folder, appName),
                   std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), "icon");
}
