// Reading the files of the data folder as the outside input they are: a
// FIFO, a device, a socket, a folder or a link to one can stand where a save
// should be, and so can a 2 GB file. Only a regular file is read (opened
// without waiting for a FIFO's writer, then checked), and only up to a size
// cap judged before reading. Whatever is refused is moved aside by rename,
// never copied, so no disk grows; at most the newest few are kept.
//
//   DataFileRead read = readDataFile(folder / "settings.json", 4096);
//   if (read.state == DataFileState::NotRegular) moveAside(read.file, ...);
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

enum class DataFileState {
  Missing,     // nothing there (or a dangling link)
  Read,        // `text` holds it
  NotRegular,  // a FIFO, device, socket, folder, link loop: never read
  TooLarge,    // over the cap: never read
  Unreadable,  // a regular file the system will not give us (EACCES, EIO)
};

struct DataFileRead {
  std::filesystem::path file;
  DataFileState state = DataFileState::Missing;
  std::string text;
  std::string problem;  // for the log: what it is, or why it failed
  int error = 0;        // errno for Unreadable
};

// Opens `file` for reading if it is a regular file (a link to one counts),
// never blocking on a FIFO. Returns the descriptor (blocking again, close it)
// or -1 with `*state` and `*problem` set.
int openRegularFile(const std::filesystem::path& file, DataFileState* state, std::string* problem);

// Opens `file` for appending, made if missing; anything but a regular file
// in its place is moved aside first (`*movedAside` says where). -1 with
// `*problem` set when no regular file could be had.
int openRegularFileForAppend(const std::filesystem::path& file, std::string* problem,
                             std::filesystem::path* movedAside);

DataFileRead readDataFile(const std::filesystem::path& file, size_t maxBytes);

// How many refused files of one name are kept aside: "<file>.damaged" is the
// newest, then ".damaged.1", ".damaged.2"; an older one goes.
inline constexpr int kKeptAside = 3;

// Moves `file` (whatever it is) aside as "<file>.damaged" by rename, the
// earlier ones shifted down. `*aside` names where it went. False (errno
// set, `*error` saying why) when it could not be moved; it is then as it was.
bool moveAside(const std::filesystem::path& file, std::filesystem::path* aside, std::string* error);

// The good saves kept behind the current one: "<file>.1" (the newest) to
// "<file>.<kGenerations>".
inline constexpr int kGenerations = 3;
std::filesystem::path generationFile(const std::filesystem::path& file, int generation);

// When `file` was last written, as the local "yyyy-MM-dd HH:mm" a player
// reads; empty when it cannot be told.
std::string fileTimeText(const std::filesystem::path& file);

}  // namespace engine
