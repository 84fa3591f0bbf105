// Keeping the player's photos: each capture is written once, crash-safely,
// under a name of its own in the run's pictures folder
// (engine/platform/pictures_folder.h), and never over an earlier photo.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <span>
#include <string>

// The local date and time at `utcSeconds` (seconds since 1970).
std::tm localTimeOf(double utcSeconds);

// "ScreenShot_2024-03-07_14-05-09.png" for 7 March 2024 14:05:09; copy 2 and
// on, for more photos in the same second, "ScreenShot_2024-03-07_14-05-09-2.png".
std::string photoFileName(const std::tm& local, int copy = 1);

struct KeptPhoto {
  bool kept = false;
  std::filesystem::path file;  // where it went
  std::string error;           // why not, for the log
  int errorNumber = 0;         // errno of the failure (ENOSPC, EACCES, ...)
};

// Writes `png` into `folder` (made when missing) under the name for `local`,
// the first copy number whose name is free.
KeptPhoto keepPhoto(const std::filesystem::path& folder, const std::tm& local, std::span<const uint8_t> png);

// The player's line for a photo kept as `file`: where she finds it, the
// path in her pictures folder ("Saved to ..."), or its name when the
// platform hands it to her (a download or a share in the browser: the page's
// own folder means nothing to her).
std::string photoKeptText(const std::filesystem::path& file, bool handedOver);

// The player's line for a photo that could not be kept, by its errno:
// "Photo not saved: the disk is full".
std::string photoNotSavedText(int errorNumber);
