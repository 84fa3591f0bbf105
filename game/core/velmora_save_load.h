// The progress file: SaveData as pretty-printed JSON in "SavedGame.json" in
// the data folder, with a SHA-256 digest of the progress ("hashOfSaveData").
//
// Saving writes a temporary file and renames it over the old one, so the
// file is at every moment the old or the new complete record. Loading applies
// the members it can (progress_reader.h); a file with a bad member, or one
// that is not JSON at all, is first kept aside as "SavedGame.json.damaged"
// (numbered, never overwritten) and then written again from the record. A
// file that exists but cannot be read is never written over in that run:
// saves are held (logged, and the player told once) and the next start
// reads it again; the same when no damaged copy could be kept. A failed save
// is told once too and retried at the next change. The digest is stored,
// never checked.
#pragma once

#include <string>

class VELMORA_SaveLoad {
 public:
  // True when the file now holds the progress in memory.
  static bool SaveProgress();
  static void LoadProgress();
  static void DeleteProgress();
  static std::string HashGenerator(const std::string& saveContent);
  // No save of this run writes the file from here on (the load guard, when
  // a load failed in a way nobody foresaw).
  static void holdSaves(const std::string& why);

  // The file's full path in this process's data folder.
  static std::string filePath();
};
