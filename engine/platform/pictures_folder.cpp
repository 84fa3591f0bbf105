/*
 * Works out one folder path for the player's photos by trying its sources in turn and returning at
 * the first that gives one. resolvePicturesFolder drives the search. The XDG value from the
 * environment and the one userDirsEntry takes from the user-dirs file both go through userDirPath,
 * so they obey the same rules. A refusal comes back as nullopt with a reason, which the caller
 * logs before it tries the next source. No state is kept between calls.
 */
#include "engine/platform/pictures_folder.h"

#include "engine/platform/atomic_file.h"
#include "engine/platform/log.h"

namespace engine {

namespace {

// user-dirs.dirs is a few lines; anything much bigger is not one.
constexpr size_t kMaxUserDirsBytes = 64 * 1024;

void setWhy(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

// Splitting at '\n' leaves a '\r' on each line of a CRLF file; counted as blank, it ends an
// unquoted value instead of becoming part of it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A usable HOME is an absolute path; a relative one would put the photos
// wherever the game happens to be started.
std::optional<std::filesystem::path> homeFolder(const EnvLookup& getenv) {
  const char* home = getenv("HOME");
  if (!home || !*home) return std::nullopt;
  std::filesystem::path path(home);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::filesystem::path userDirsFile(const EnvLookup& getenv, const std::filesystem::path& home) {
  // As for XDG_DATA_HOME, a relative XDG_CONFIG_HOME is invalid and ignored.
  if (const char* config = getenv("XDG_CONFIG_HOME"); config && *config) {
    std::filesystem::path base(config);
    if (base.is_absolute()) return base / "user-dirs.dirs";
  }
  return home / ".config" / "user-dirs.dirs";
}

std::optional<std::filesystem::path> fromUserDirsFile(const std::filesystem::path& file,
                                                      const std::filesystem::path& home) {
  std::error_code failure;
  // Follows links, so a link to a plain file is read. This overload reports errors without
  // throwing; a failure other than a missing file gives a type that is not `regular` and ends in
  // the warning.
  const std::filesystem::file_status status = std::filesystem::status(file, failure);
  if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;  // most systems have none
  // Only a plain file is read: opening a pipe of that name would hang the start.
  if (status.type() != std::filesystem::file_type::regular) {
    logWarning("pictures folder: '" + file.string() + "' is not a plain file; not read");
    return std::nullopt;
  }
  std::string error;
  std::optional<std::string> text = readWholeFile(file, &error, kMaxUserDirsBytes);
  if (!text) {
    logWarning("pictures folder: " + error);
    return std::nullopt;
  }
  std::optional<std::string> value = userDirsEntry(*text, "XDG_PICTURES_DIR");
  if (!value) return std::nullopt;
  std::string why;
  std::optional<std::filesystem::path> path = userDirPath(*value, home, &why);
  if (!path) logWarning("pictures folder: XDG_PICTURES_DIR in '" + file.string() + "' " + why + "; not used");
  return path;
}

}  // namespace

std::optional<std::string> userDirsEntry(std::string_view text, std::string_view key) {
  std::optional<std::string> found;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;

    size_t i = 0;
    while (i < line.size() && isBlank(line[i])) ++i;
    // The length test has to come before the index into `line`. Wanting '=' right after the key
    // keeps XDG_PICTURES_DIR from matching "XDG_PICTURES_DIR_OLD=", and comment lines drop out
    // here too.
    if (line.substr(i, key.size()) != key || i + key.size() >= line.size() || line[i + key.size()] != '=') continue;
    i += key.size() + 1;

    std::string value;
    if (i < line.size() && line[i] == '"') {
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        if (line[i] == '"') {
          closed = true;
          break;
        }
        // The character after a backslash is taken as it is, so an escaped quote does not close
        // the value.
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        value += line[i];
      }
      if (!closed) continue;  // a broken line sets nothing
    } else {
      while (i < line.size() && !isBlank(line[i]) && line[i] != '#') value += line[i++];
    }
    // An empty value still counts as set and replaces an earlier one; userDirPath then refuses it
    // as not absolute.
    found = std::move(value);
  }
  return found;
}

std::optional<std::filesystem::path> userDirPath(std::string_view value, const std::filesystem::path& home,
                                                 std::string* why) {
  for (char c : value) {
    // Where char is signed, the bytes of UTF-8 letters are negative; without the cast they would
    // compare below 0x20 and be refused.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      setWhy(why, "holds a control character");
      return std::nullopt;
    }
  }
  std::string expanded(value);
  for (std::string_view name : {std::string_view("$HOME"), std::string_view("${HOME}")}) {
    // Expanded only as a whole first part: with home /home/ann, "$HOME/Pics" becomes
    // "/home/ann/Pics", while "$HOMEPAGE/x" stays as written and fails the absolute test.
    if (value.substr(0, name.size()) == name && (value.size() == name.size() || value[name.size()] == '/')) {
      if (home.empty()) {
        setWhy(why, "needs HOME, which is not set");
        return std::nullopt;
      }
      expanded = home.string() + std::string(value.substr(name.size()));
      break;
    }
  }
  std::filesystem::path path(expanded);
  if (!path.is_absolute()) {
    setWhy(why, "'" + std::string(value) + "' is not an absolute path");
    return std::nullopt;
  }
  // Looks at the path as written, since normalizing would fold ".." away. Whole parts are
  // compared, so a folder called "a..b" passes.
  for (const auto& part : path) {
    if (part == "..") {
      setWhy(why, "'" + std::string(value) + "' names a parent folder ('..')");
      return std::nullopt;
    }
  }
  // "/home/ann/" and "/home/ann/." are home as well.
  if (!home.empty() && path.lexically_normal() / "" == home.lexically_normal() / "") {
    setWhy(why, "is the home folder itself (the folder is switched off)");
    return std::nullopt;
  }
  return path;
}

std::filesystem::path resolvePicturesFolder(const PicturesFolderChoice& choice, const EnvLookup& getenv) {
  if (!choice.overrideDir.empty()) return choice.overrideDir;
  const std::filesystem::path withData = choice.dataFolder / "Pictures";
  if (choice.manualClock) return withData;

  const std::optional<std::filesystem::path> home = homeFolder(getenv);
  // Has to be relative: operator/ drops its left side when the right side is absolute.
  const std::filesystem::path sub{choice.subfolder};
  if (const char* env = getenv("XDG_PICTURES_DIR"); env && *env) {
    std::string why;
    // An absolute value works without HOME; one that starts with $HOME is refused when the home
    // passed in is empty.
    if (auto path = userDirPath(env, home.value_or(std::filesystem::path()), &why)) return *path / sub;
    logWarning("pictures folder: XDG_PICTURES_DIR in the environment " + why + "; not used");
  }
  // Comes before the file is tried, so without a home user-dirs.dirs is not read even if
  // XDG_CONFIG_HOME is set.
  if (!home) {
    logWarning("pictures folder: HOME is not set to an absolute folder; photos go to '" + withData.string() + "'");
    return withData;
  }
  if (auto path = fromUserDirsFile(userDirsFile(getenv, *home), *home)) return *path / sub;
  return *home / "Pictures" / sub;
}

}  // namespace engine
