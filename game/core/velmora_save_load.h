// The progress file: SaveData as pretty-printed JSON in "SavedGame.json" in
// the data folder, with a SHA-256 digest of the progress ("hashOfSaveData").
//
// Saving writes a temporary file and renames it over the old one, so the
// file is at every moment the old or the new complete record. A file that
// cannot be read or is damaged is kept aside as "SavedGame.json.damaged"
// (numbered, never overwritten), nothing of it is applied, and the file is
// written again from the record. The digest is stored, never checked.
#pragma once

#include <string>

class VELMORA_SaveLoad {
 public:
  static void SaveProgress();
  static void LoadProgress();
  static void DeleteProgress();
  static std::string HashGenerator(const std::string& saveContent);

  // The file's full path in this process's data folder.
  static std::string filePath();
};
