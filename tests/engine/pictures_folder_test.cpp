// Where photos go: the option, a test run's data folder, the XDG pictures
// folder (environment, then user-dirs.dirs) and the home fallback, with
// hostile XDG values passed over.
#include "engine/platform/pictures_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "engine/runner/run_options.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace engine {
namespace {

using Env = std::map<std::string, std::string>;

// The returned lookup keeps a reference to env and hands out pointers into its strings, so the map
// must outlive the lookup and stay unchanged while a result is in use. A name missing from the map
// gives null, as getenv does; that is how a case leaves a variable unset.
EnvLookup lookupIn(const Env& env) {
  return [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
}

// The expected paths also pin where the name "Snip & Style" is added: under a pictures folder
// found through XDG or HOME, but not after the option's path, which is used as given, nor in the
// data folder, which gets a plain "Pictures".
TEST(PicturesFolder, ResolvesFromOptionThenTestRunThenXdgThenHome) {
  const std::filesystem::path config = testing_support::uniqueTempDir("user-dirs");
  // Each case's user-dirs.dirs, by the folder XDG_CONFIG_HOME names.
  auto userDirs = [&](const std::string& tag, const std::string& text) {
    // One folder per tag, so that no case's file overwrites another's.
    const std::filesystem::path dir = config / tag;
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(dir / "user-dirs.dirs") << text;
    return dir.string();
  };
  // The comment and the desktop entry come first, so the reader has to pass over both to reach the
  // pictures entry. With HOME=/home/ada that entry becomes /home/ada/Bilder.
  const std::string standard = userDirs("standard", "# written by xdg-user-dirs-update\n"
                                                    "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                    "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  const std::string absolute = userDirs("absolute", "XDG_PICTURES_DIR=\"/media/photos\"\n");
  const std::string relative = userDirs("relative", "XDG_PICTURES_DIR=\"Bilder\"\n");
  // Taken literally with HOME=/home/ada, this value would climb to /etc. The case expects it to be
  // refused for its parent steps, not tidied into a path.
  const std::string parent = userDirs("parent", "XDG_PICTURES_DIR=\"$HOME/../../etc\"\n");
  // The value is home with nothing after the slash; photos must not land loose there, so the case
  // expects the Pictures folder below it and a warning.
  const std::string disabled = userDirs("disabled", "XDG_PICTURES_DIR=\"$HOME/\"\n");
  // Since $SECRET stays as text, the value does not begin with a slash and is turned down as not
  // absolute.
  const std::string otherVar = userDirs("other-var", "XDG_PICTURES_DIR=\"$SECRET/pics\"\n");
  const std::string unset = userDirs("unset", "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
  // A folder (or a pipe) where the file should be is not read.
  const std::filesystem::path notAFile = config / "not-a-file";
  // Creates a directory under the file's own name. This must give a warning, whereas a file that
  // is simply absent is passed over in silence.
  std::filesystem::create_directories(notAFile / "user-dirs.dirs");
  // The defaults of a config home that is itself ~/.config.
  std::filesystem::create_directories(config / "home" / ".config");
  // Reached only when XDG_CONFIG_HOME is unset, so its case sets nothing but HOME. "Fotos" differs
  // from the fallback name "Pictures", which proves that the file was really read.
  std::ofstream(config / "home" / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
  const std::string homeWithFile = (config / "home").string();

  struct Case {
    const char* name;
    PicturesFolderChoice choice;
    Env env;
    std::filesystem::path expected;
    const char* warning;  // part of the log line, or null for none
  };
  // An ordinary run: no folder option and no test run. Its /data folder shows up in a result only
  // when HOME is missing or relative.
  const PicturesFolderChoice player{"", false, "/data", "Snip & Style"};
  const Env ada{{"HOME", "/home/ada"}};
  // Takes the map by value, so ada itself stays unchanged and calls can be nested to set two
  // variables.
  auto with = [](Env env, std::string key, std::string value) {
    env[key] = value;
    return env;
  };
  // A refused value never leaves the caller without a folder: it falls back to Pictures under an
  // absolute HOME, or else to /data/Pictures. A relative XDG_PICTURES_DIR is logged, while a
  // relative XDG_CONFIG_HOME is dropped silently.
  const Case cases[] = {
      {"the option wins, as given", {"/my/photos", true, "/data", "Snip & Style"},
       with(ada, "XDG_PICTURES_DIR", "/xdg"), "/my/photos", nullptr},
      {"a test run keeps them with its data", {"", true, "/data", "Snip & Style"},
       with(ada, "XDG_PICTURES_DIR", "/xdg"), "/data/Pictures", nullptr},
      {"environment", player, with(ada, "XDG_PICTURES_DIR", "/xdg/pics"), "/xdg/pics/Snip & Style", nullptr},
      {"environment with $HOME", player, with(ada, "XDG_PICTURES_DIR", "$HOME/Pics"),
       "/home/ada/Pics/Snip & Style", nullptr},
      {"environment before the file", player,
       with(with(ada, "XDG_PICTURES_DIR", "/xdg/pics"), "XDG_CONFIG_HOME", standard), "/xdg/pics/Snip & Style",
       nullptr},
      {"relative environment value", player, with(ada, "XDG_PICTURES_DIR", "pics"),
       "/home/ada/Pictures/Snip & Style", "not an absolute path"},
      {"environment value with ..", player, with(ada, "XDG_PICTURES_DIR", "/home/ada/../bob"),
       "/home/ada/Pictures/Snip & Style", "parent folder"},
      {"user-dirs.dirs", player, with(ada, "XDG_CONFIG_HOME", standard), "/home/ada/Bilder/Snip & Style", nullptr},
      {"user-dirs.dirs, absolute", player, with(ada, "XDG_CONFIG_HOME", absolute), "/media/photos/Snip & Style",
       nullptr},
      {"user-dirs.dirs under ~/.config", player, {{"HOME", homeWithFile}},
       std::filesystem::path(homeWithFile) / "Fotos" / "Snip & Style", nullptr},
      {"relative value in the file", player, with(ada, "XDG_CONFIG_HOME", relative),
       "/home/ada/Pictures/Snip & Style", "not an absolute path"},
      {".. in the file", player, with(ada, "XDG_CONFIG_HOME", parent), "/home/ada/Pictures/Snip & Style",
       "parent folder"},
      {"home itself (switched off)", player, with(ada, "XDG_CONFIG_HOME", disabled),
       "/home/ada/Pictures/Snip & Style", "home folder itself"},
      {"another variable is not expanded", player, with(ada, "XDG_CONFIG_HOME", otherVar),
       "/home/ada/Pictures/Snip & Style", "not an absolute path"},
      {"the file does not set it", player, with(ada, "XDG_CONFIG_HOME", unset), "/home/ada/Pictures/Snip & Style",
       nullptr},
      {"a folder where the file should be", player, with(ada, "XDG_CONFIG_HOME", notAFile.string()),
       "/home/ada/Pictures/Snip & Style", "not a plain file"},
      {"no file at all", player, with(ada, "XDG_CONFIG_HOME", (config / "none").string()),
       "/home/ada/Pictures/Snip & Style", nullptr},
      {"relative XDG_CONFIG_HOME is ignored", player, with(ada, "XDG_CONFIG_HOME", "rel"),
       "/home/ada/Pictures/Snip & Style", nullptr},
      {"no HOME", player, {}, "/data/Pictures", "HOME is not set"},
      {"relative HOME", player, {{"HOME", "ada"}}, "/data/Pictures", "HOME is not set"},
      {"$HOME value without HOME", player, {{"XDG_PICTURES_DIR", "$HOME/Pics"}}, "/data/Pictures", "needs HOME"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, made before the call, so a warning from one case cannot satisfy
    // the next.
    testing_support::LogCapture log;
    // The case's env lives in the array for the whole loop, which keeps the reference inside the
    // lookup valid.
    EXPECT_EQ(resolvePicturesFolder(c.choice, lookupIn(c.env)), c.expected) << c.name;
    // A case without a warning demands an empty log, so a needless message fails the test too.
    if (c.warning) EXPECT_TRUE(log.contains(c.warning)) << c.name;
    else EXPECT_TRUE(log.lines.empty()) << c.name << ": " << (log.lines.empty() ? "" : log.lines.front());
  }
  // EXPECT failures do not leave the function, so the temporary folder is removed even when cases
  // fail.
  std::filesystem::remove_all(config);
}

// Values come back with their quotes and escapes resolved but with $HOME still in the text, so
// expansion is not part of this step.
TEST(PicturesFolder, ReadsTheUserDirsFileLikeTheShellWould) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<std::string> expected;
  };
  // In the unclosed case, a quote allowed to run past the line end would be closed by the second
  // line's opening quote. Expecting nothing shows that each line has to close its own. The escapes
  // case has no final newline, so a last line without one still counts.
  const Case cases[] = {
      {"quoted", "XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "$HOME/Pictures"},
      {"escapes", "XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" \\\\ Pics\"", "$HOME/My \"Best\" \\ Pics"},
      {"unquoted, comment after", "XDG_PICTURES_DIR=/pics # mine\n", "/pics"},
      {"indented", "  \tXDG_PICTURES_DIR=\"/pics\"\n", "/pics"},
      {"the last one wins", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n", "/b"},
      {"commented out", "# XDG_PICTURES_DIR=\"/a\"\n", std::nullopt},
      {"a longer name", "XDG_PICTURES_DIRS=\"/a\"\n", std::nullopt},
      {"unclosed quote sets nothing", "XDG_PICTURES_DIR=\"/a\nXDG_PICTURES_DIR=\"/b\n", std::nullopt},
      {"CRLF lines", "XDG_PICTURES_DIR=\"/a\"\r\n", "/a"},
      {"empty file", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(userDirsEntry(c.text, "XDG_PICTURES_DIR"), c.expected) << c.name;
}

// Apart from the newline in its middle the path is absolute and acceptable, so the control
// character is the only ground for refusal.
TEST(PicturesFolder, ControlCharactersAreRefused) {
  std::string why;
  EXPECT_FALSE(userDirPath(std::string("/pics\nrm"), "/home/ada", &why));
  EXPECT_NE(why.find("control character"), std::string::npos);
}

TEST(PicturesFolder, IsAnOptionOfTheExecutable) {
  std::string error;
  auto options = parseRunOptions({"--pictures-dir", "/tmp/shots"}, error);
  // ASSERT rather than EXPECT, because the next line dereferences the optional.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->picturesDir, "/tmp/shots");
  // The flag is the last argument, so there is nothing left for it to take as its value.
  EXPECT_FALSE(parseRunOptions({"--pictures-dir"}, error));
  EXPECT_NE(error.find("needs a value"), std::string::npos);
}

}  // namespace
}  // namespace engine
