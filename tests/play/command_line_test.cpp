// The executable's command line as a shell user meets it: what each kind of
// start prints first, on which stream, and its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A line that holds `part`, or "" when none does.
std::string lineWith(const std::string& text, const std::string& part) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.find(part) != std::string::npos) return line;
  return "";
}

TEST(CommandLine, EachKindOfStartAnswersOnItsStreamWithItsStatus) {
  const fs::path dir = testing_support::uniqueTempDir("command-line");
  const std::string program = fs::path(SALON_BINARY).filename().string();
  // As root a mode bit stops nobody: a folder of /proc is one no file can
  // be made in, for anyone.
  fs::path readOnly = dir / "read-only";
  if (geteuid() == 0) {
    readOnly = "/proc/self/fdinfo";
  } else {
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  }
  std::ofstream(dir / "quit.json") << R"([{"at": 0.5, "quit": true}])";
  const std::string data = " --data-dir '" + (dir / "data").string() + "'";
  struct Case {
    const char* name;
    std::string env;   // before the program
    std::string args;
    int status;
    std::string out;   // standard output's first line ("": nothing printed)
    std::string err;   // a line standard error must have ("": nothing printed)
  };
  const Case cases[] = {
      {"help", "", "--help", 0, "Usage: " + program + " [OPTION]...", ""},
      {"short help, what follows unread", "", "-h --bogus", 0, "Usage: " + program + " [OPTION]...", ""},
      {"version", "", "--version", 0, std::string("Snip & Style ") + SALON_VERSION, ""},
      {"unknown option", "", "--bogus", 2, "", program + ": unknown option '--bogus'"},
      {"option without its value", "", "--fps", 2, "", program + ": --fps needs a value"},
      {"no display", "env -u DISPLAY -u WAYLAND_DISPLAY", "--seconds 30" + data, 1, "",
       program + ": error: cannot open a display"},
      {"no content", "", "--headless --seconds 30 --content /nonexistent" + data, 1, "",
       program + ": error: no scene to show"},
      {"a bad script, told once", "", "--headless --script /nonexistent.json" + data, 2, "",
       program + ": error: bad script /nonexistent.json"},
      {"read-only data folder: plays on, says what was lost", "",
       "--headless --scene MyMainMenu --script '" + (dir / "quit.json").string() + "' --data-dir '" +
           readOnly.string() + "'",
       0, "", program + ": warning: quit: progress not saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path out = dir / "out.txt", err = dir / "err.txt";
    // timeout: a start that should end at once but plays on fails here, not at the suite's limit.
    const std::string cmd = c.env + " timeout 20 " + SALON_BINARY + " " + c.args + " >'" + out.string() + "' 2>'" +
                            err.string() + "'";
    const int raw = std::system(cmd.c_str());
    const std::string outText = testing_support::fileText(out), errText = testing_support::fileText(err);
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status) << errText;
    EXPECT_EQ(firstLine(outText), c.out);
    if (c.err.empty()) {
      EXPECT_EQ(errText, "");
    } else {
      EXPECT_NE(lineWith(errText, c.err), "") << errText;
      const std::string& line = lineWith(errText, c.err);
      EXPECT_EQ(errText.find(line), errText.rfind(line)) << "told twice:\n" << errText;
    }
  }
  fs::remove_all(dir);
}

}  // namespace
