// What the platform does once a file was replaced whole (writeFileAtomically,
// writeFileKeepingGenerations, copyFileAtomically). On the desktop, nothing:
// the file is on disk. In the
// browser the data folder lives in memory and is flushed to IndexedDB after
// each save, and a photo is handed to the player as a download or a share.
#pragma once

#include <filesystem>

namespace engine {

void fileReplaced(const std::filesystem::path& file);

// Whether a photo written to the pictures folder is handed to the player
// (the browser's download or share, under its file name) rather than kept in
// a folder of theirs at its path (the desktop).
bool photosHandedOver();

}  // namespace engine
