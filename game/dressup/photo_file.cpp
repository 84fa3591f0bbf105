/*
 * Turns a time into a file name, writes the PNG under the first free copy of that name, and words
 * the outcome for the player. A failure travels in the result as a text for the log and an errno,
 * and that number alone picks the player's line. Finding a free name and writing to it are
 * separate steps, so callers must not run two saves into one folder at once.
 */
#include "game/dressup/photo_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"
#include "engine/i18n/translate.h"

namespace {

// Far more photos than a player takes in one second; past it something is
// wrong with the folder, and trying on would only spin.
constexpr int kMaxCopiesPerSecond = 1000;

}  // namespace

std::tm localTimeOf(double utcSeconds) {
  std::tm local{};
  // Floored because a plain cast cuts toward zero: -0.5 would become second 0 instead of -1.
  const std::time_t at = static_cast<std::time_t>(std::floor(utcSeconds));
  if (!localtime_r(&at, &local)) engine::logWarning("photo: no local time for " + std::to_string(at));
  return local;
}

std::string photoFileName(const std::tm& local, int copy) {
  char stamp[64];
  // tm counts years from 1900 and months from 0, so 124 and 2 print as 2024-03.
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  std::string name = std::string("ScreenShot_") + stamp;
  if (copy > 1) name += "-" + std::to_string(copy);
  return name + ".png";
}

KeptPhoto keepPhoto(const std::filesystem::path& folder, const std::tm& local, std::span<const uint8_t> png) {
  KeptPhoto result;
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  // A failed is_directory call also returns false, so its own code is replaced here too: both
  // cases end as ENOTDIR, which gets the default line in photoNotSavedText.
  if (!failure && !std::filesystem::is_directory(folder, failure)) failure = std::make_error_code(std::errc::not_a_directory);
  if (failure) {
    result.error = "cannot make the pictures folder '" + folder.string() + "': " + failure.message();
    result.errorNumber = failure.value();
    return result;
  }
  engine::removeLeftoverTemporaryFiles(folder);

  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  for (int copy = 1; copy <= kMaxCopiesPerSecond; ++copy) {
    const std::filesystem::path file = folder / photoFileName(local, copy);
    // symlink_status: a link of that name counts as taken, even a dangling one.
    std::error_code lookFailure;
    if (std::filesystem::symlink_status(file, lookFailure).type() != std::filesystem::file_type::not_found) {
      // The type is tested before the error code, since a missing file may set a code as well.
      // Without an error the name is taken and the next number is tried; with one the lookup
      // itself failed, and the search stops.
      if (!lookFailure) continue;
      result.error = "cannot look at '" + file.string() + "': " + lookFailure.message();
      result.errorNumber = lookFailure.value();
      return result;
    }
    if (!engine::writeFileAtomically(file, bytes, &result.error)) {
      // Taken at once, as a later library call may overwrite errno.
      result.errorNumber = errno;
      return result;
    }
    result.kept = true;
    result.file = file;
    return result;
  }
  result.error = "more than " + std::to_string(kMaxCopiesPerSecond) + " photos named " + photoFileName(local) +
                 " in '" + folder.string() + "'";
  result.errorNumber = EEXIST;
  return result;
}

std::string photoKeptText(const std::filesystem::path& file, bool handedOver) {
  if (handedOver) return engine::fillIn(engine::tr("Photo ready: %s"), {file.filename().string()});
  return engine::fillIn(engine::tr("Saved to %s"), {file.string()});
}

std::string photoNotSavedText(int errorNumber) {
  // A quota or file size limit is told as a full disk. ENOTDIR and the EEXIST of a used-up copy
  // range fall to the default.
  switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return N_("Photo not saved: the disk is full");
    case EROFS:
    case EACCES:
    case EPERM:
      return N_("Photo not saved: the pictures folder is read-only");
    default:
      return N_("Photo not saved: the pictures folder can't be used");
  }
}
