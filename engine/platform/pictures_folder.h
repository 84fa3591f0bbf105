// Where the photos the player takes are kept. In order:
//   1. the folder given on the command line (--pictures-dir), as given;
//   2. a run on the manual clock (headless, fixed step: a test) keeps them in
//      its data folder's "Pictures", never among the player's own pictures;
//   3. XDG_PICTURES_DIR from the environment, then from
//      $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs), each
//      with a leading $HOME expanded, in the game's own subfolder;
//   4. ~/Pictures, in the game's own subfolder;
//   5. without a usable HOME, the data folder's "Pictures".
// An XDG value that is relative, names a parent folder (".."), holds control
// characters or is home itself (the XDG way of saying "disabled") is logged
// and passed over, as is a user-dirs.dirs that is not a plain file (a pipe
// would hang the start). Nothing is created here: the writer makes the
// folder when the first photo is kept.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/data_folder.h"

namespace engine {

// The run's photo folder, held as a single instance of the process context
// (ProcessContext::current().single<PicturesFolder>()), so every fresh
// context, as each test makes, starts with none. Empty: photos are not kept.
struct PicturesFolder {
  std::filesystem::path path;
};

struct PicturesFolderChoice {
  std::filesystem::path overrideDir;  // --pictures-dir
  bool manualClock = false;           // --headless or --fixed-step
  std::filesystem::path dataFolder;
  std::string subfolder;              // the game's folder among the player's pictures
};

std::filesystem::path resolvePicturesFolder(const PicturesFolderChoice& choice,
                                            const EnvLookup& getenv = processEnvironment);

// The value `key` is given in the text of a user-dirs.dirs file (quotes and
// backslash escapes taken off; the last assignment wins); nullopt when the
// file does not set it.
std::optional<std::string> userDirsEntry(std::string_view fileText, std::string_view key);

// An XDG user folder value as a path: "$HOME/..." (or "${HOME}/...") expanded
// with `home`, else taken as written. Nullopt, with `*why`, for a value that
// is not a usable absolute folder (see the top of this file).
std::optional<std::filesystem::path> userDirPath(std::string_view value, const std::filesystem::path& home,
                                                 std::string* why = nullptr);

}  // namespace engine
