// Keeping a screen photo for the player: written into the run's pictures
// folder under its time's name (photo_file.h), with a line that says where,
// or why not; a photo that could not be kept also shows the photo notice.
// The dress-up studios and the contest keep their photos the same way.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

struct ScreenPhoto;

struct PlayerPhoto {
  std::filesystem::path file;  // where it went; empty when not kept
  std::string line;            // "Saved to ...", a failure line, or empty when this run keeps no photos
};

// Problems are logged under `who`.
PlayerPhoto keepPlayerPhoto(const ScreenPhoto& photo, const std::tm& local, const std::string& who);
