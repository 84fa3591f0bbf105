// `cmake --install` of this build into a fresh prefix: every file a Linux
// desktop expects is there, the desktop entry and the metainfo pass their
// validators, and the installed program, started from another working
// folder, plays from its own content to the main menu.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/accepted_consent.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;

// The folder that holds the tested executable is handed to cmake --install as the build tree, so
// the executable has to sit at the top of that tree, beside its install script.
const fs::path kBuildDir = fs::path(SALON_BINARY).parent_path();
const fs::path kContentArt = fs::path(SALON_SOURCE_DIR) / "content/art";

// Makes a path one word for the shell, whatever spaces or signs it holds. Inside single quotes
// only a single quote is special: it closes the string, adds an escaped quote and opens the string
// again, so a'b becomes 'a'\''b'.
std::string quoted(const fs::path& p) {
  std::string out = "'";
  for (char c : p.string()) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

// Gives -1 both when the shell could not be started and when a signal ended it, so 0 comes only
// from a command that ran and succeeded.
int exitStatus(const std::string& cmd) {
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The name goes into the command unquoted, so it has to be a plain word.
bool onPath(const std::string& tool) { return exitStatus("command -v " + tool + " >/dev/null 2>&1") == 0; }

// Width and height from a PNG's IHDR chunk; {0, 0} when it is no PNG.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  // The 24 bytes are the 8 of the signature, then the chunk's length, its type, the width and the
  // height, 4 bytes each. A missing or shorter file fails this read and so counts as no PNG.
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {0, 0};
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(kSignature, kSignature + 8, head) || std::string(head + 12, head + 16) != "IHDR") return {0, 0};
  auto be32 = [&](int at) {
    // PNG numbers have their highest byte first: 0, 0, 1, 0 is 256. The cast comes before the
    // shift because a plain byte is promoted to a signed int, which a shift by 24 could overflow.
    return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
  };
  return {be32(16), be32(20)};
}

// One install serves the whole suite: it runs once before the first test, and its exit status and
// output are kept in static members that each test's SetUp looks at. The tests share the prefix
// and write their own reports and play data into it, so a test must not take it to hold installed
// files alone.
class Install : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new fs::path(testing_support::uniqueTempDir("install"));
    prefix_ = new fs::path(*root_ / "prefix");
    const fs::path out = *root_ / "install.txt";
    // The status is only stored here and judged in SetUp. The output goes beside the prefix, not
    // into it, so the install starts with a prefix that does not exist yet.
    installStatus_ = exitStatus(std::string(SALON_CMAKE) + " --install " + quoted(kBuildDir) + " --prefix " +
                                quoted(*prefix_) + " >" + quoted(out) + " 2>&1");
    installOutput_ = new std::string(testing_support::fileText(out));
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    // The error code overload does not throw when something cannot be removed, and the pointers
    // below are freed all the same.
    fs::remove_all(*root_, ec);
    delete root_;
    delete prefix_;
    delete installOutput_;
  }
  // A fatal failure in SetUp keeps the test's body from running, so a failed install shows its own
  // output and not a row of missing files.
  void SetUp() override { ASSERT_EQ(installStatus_, 0) << *installOutput_; }

  static const fs::path& prefix() { return *prefix_; }
  static fs::path content() { return *prefix_ / "share/snip-and-style"; }

 private:
  static inline fs::path* root_ = nullptr;
  static inline fs::path* prefix_ = nullptr;
  static inline std::string* installOutput_ = nullptr;
  static inline int installStatus_ = -1;
};

TEST_F(Install, LaysOutTheProgramItsContentAndTheDesktopFiles) {
  const char* const files[] = {
      "bin/snip-and-style",
      "share/snip-and-style/scenes/build.json",
      "share/snip-and-style/scenes/MyMainMenu.json",
      "share/snip-and-style/ads/house_ads.json",
      "share/snip-and-style/fonts/Comfortaa-Regular.ttf",
      "share/snip-and-style/fonts/Comfortaa-Bold.ttf",
      "share/snip-and-style/legal/privacy.html",
      "share/snip-and-style/legal/terms.html",
      "share/applications/com.snipandstyle.SnipAndStyle.desktop",
      "share/metainfo/com.snipandstyle.SnipAndStyle.metainfo.xml",
      "share/man/man6/snip-and-style.6.gz",
      "share/doc/snip-and-style/copyright",
  };
  for (const char* file : files) EXPECT_TRUE(fs::is_regular_file(prefix() / file)) << file;
  // Each language: its compiled texts, its legal pages, its name in the menus.
  const std::string desktop =
      testing_support::fileText(prefix() / "share/applications/com.snipandstyle.SnipAndStyle.desktop");
  const std::string metainfo =
      testing_support::fileText(prefix() / "share/metainfo/com.snipandstyle.SnipAndStyle.metainfo.xml");
  for (const std::string language : {"es", "pt_BR", "fr", "de", "ru"}) {
    for (const std::string file : {"locale/" + language + ".mo", "legal/" + language + "/privacy.html",
                                   "legal/" + language + "/terms.html"})
      EXPECT_TRUE(fs::is_regular_file(content() / file)) << file;
    EXPECT_NE(desktop.find("Comment[" + language + "]="), std::string::npos) << language;
    EXPECT_NE(metainfo.find("<summary xml:lang=\"" + language + "\">"), std::string::npos) << language;
  }
  EXPECT_NE(fs::status(prefix() / "bin/snip-and-style").permissions() & fs::perms::owner_exec, fs::perms::none);

  // Whole folders: each source file of theirs is installed (developer notes aside).
  for (const char* folder : {"scenes", "prefabs", "anim", "audio"}) {
    // The walk starts from the source folder, so a file added there is checked without a change
    // here. An extra file on the installed side is not noticed by this loop.
    const fs::path source = fs::path(SALON_SOURCE_DIR) / "content" / folder;
    for (const auto& f : fs::recursive_directory_iterator(source)) {
      if (!f.is_regular_file() || f.path().extension() == ".md") continue;
      EXPECT_TRUE(fs::is_regular_file(content() / folder / f.path().lexically_relative(source))) << f.path();
    }
  }
  EXPECT_FALSE(fs::exists(content() / "promo-sample")) << "the More-games demo feed is not part of the game";
}

TEST_F(Install, TheProgramIsStrippedAndTellsItsVersion) {
  const fs::path program = prefix() / "bin/snip-and-style";
  const fs::path sections = prefix() / "sections.txt";
  ASSERT_EQ(exitStatus("readelf -S " + quoted(program) + " >" + quoted(sections)), 0);
  EXPECT_EQ(testing_support::fileText(sections).find(".symtab"), std::string::npos) << "symbols left in";
  EXPECT_EQ(testing_support::fileText(sections).find(".debug_info"), std::string::npos) << "debug info left in";

  const fs::path out = prefix() / "version.txt";
  ASSERT_EQ(exitStatus(quoted(program) + " --version >" + quoted(out) + " 2>&1"), 0);
  // Both output streams are compared whole, so any additional line, a warning for example, fails
  // the test.
  EXPECT_EQ(testing_support::fileText(out), std::string("Snip & Style ") + SALON_VERSION + "\n");
  // A release entry for the version the program tells.
  const std::string metainfo =
      testing_support::fileText(prefix() / "share/metainfo/com.snipandstyle.SnipAndStyle.metainfo.xml");
  // The closing quote is part of the search: without it a version 1.2 would also be found in an
  // entry for 1.2.1.
  EXPECT_NE(metainfo.find(std::string("<release version=\"") + SALON_VERSION + "\""), std::string::npos);
}

TEST_F(Install, ShipsTheArtRasterisedAndNothingButTheGamesArt) {
  size_t sources = 0;
  for (const auto& f : fs::recursive_directory_iterator(kContentArt)) {
    if (f.path().extension() != ".svg") continue;
    ++sources;
    // The folders below art are kept and only the extension changes: a/b.svg in the source is
    // looked for as a/b.png in the install.
    const fs::path png = (content() / "art" / f.path().lexically_relative(kContentArt)).replace_extension(".png");
    EXPECT_NE(pngSize(png).first, 0u) << png << " is missing or no PNG";
  }
  // With no source picture found, the loop above would pass without having checked anything.
  ASSERT_GT(sources, 0u);
  // The same match the other way round: each installed file has to lead back to an SVG of the same
  // relative path.
  for (const auto& f : fs::recursive_directory_iterator(content() / "art")) {
    if (!f.is_regular_file()) continue;
    const fs::path rel = f.path().lexically_relative(content() / "art");
    EXPECT_EQ(f.path().extension(), ".png") << rel << ": only rasters are installed";
    EXPECT_TRUE(fs::is_regular_file((kContentArt / rel).replace_extension(".svg")))
        << rel << " is no picture of the game (a test fixture's?)";
  }
}

TEST_F(Install, IconsAtEachThemeSize) {
  for (uint32_t size : {64u, 128u, 256u}) {
    const std::string dir = std::to_string(size) + "x" + std::to_string(size);
    const fs::path icon = prefix() / "share/icons/hicolor" / dir / "apps/com.snipandstyle.SnipAndStyle.png";
    // A missing icon has the size 0 by 0 and fails here too.
    EXPECT_EQ(pngSize(icon), std::make_pair(size, size)) << icon;
  }
}

TEST_F(Install, DesktopEntryAndMetainfoPassTheirValidators) {
  struct Check {
    const char* tool;
    std::string command;
  };
  const Check checks[] = {
      {"desktop-file-validate",
       "desktop-file-validate " + quoted(prefix() / "share/applications/com.snipandstyle.SnipAndStyle.desktop")},
      // The whole tree: the metainfo, and that its id names the desktop entry and icon.
      {"appstreamcli", "appstreamcli validate-tree --no-net " + quoted(prefix())},
  };
  std::vector<std::string> missing;
  for (const Check& check : checks) {
    if (!onPath(check.tool)) {
      // A missing tool is only noted, so that the other validator still runs. The skip waits until
      // after the loop, and a failure recorded before it still fails the test.
      missing.push_back(check.tool);
      continue;
    }
    const fs::path out = prefix() / (std::string(check.tool) + ".txt");
    EXPECT_EQ(exitStatus(check.command + " >" + quoted(out) + " 2>&1"), 0)
        << check.tool << ":\n" << testing_support::fileText(out);
  }
  if (!missing.empty()) {
    std::string names;
    for (const auto& m : missing) names += " " + m;
    GTEST_SKIP() << "not installed (scripts/install-deps brings them):" << names;
  }
}

TEST_F(Install, InstalledProgramReachesTheMainMenuFromAnotherFolder) {
  const fs::path run = prefix() / "run";
  // The program starts in an empty folder, so content looked up relative to the working folder
  // would not be found.
  const fs::path elsewhere = run / "elsewhere";
  fs::create_directories(elsewhere);
  // With the consent already given, the prompt does not hold up a run in which nobody presses
  // anything.
  testing_support::writeAcceptedConsent(run / "data");
  const fs::path trace = run / "trace.jsonl";
  const std::string cmd = "cd " + quoted(elsewhere) + " && LANGUAGE=de " + quoted(prefix() / "bin/snip-and-style") +
                          " --headless --seconds 8 --data-dir " + quoted(run / "data") + " --trace " +
                          quoted(trace) + " >" + quoted(run / "out.txt") + " 2>&1";
  ASSERT_EQ(exitStatus(cmd), 0) << testing_support::fileText(run / "out.txt");

  std::vector<std::string> scenes;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    // Parsing without exceptions turns a broken line, such as a last one cut short, into a value
    // that is no object. That test has to come first, because value() throws on anything else.
    const auto e = nlohmann::json::parse(line, nullptr, false);
    if (e.is_object() && e.value("event", "") == "scene") scenes.push_back(e.value("name", ""));
  }
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "MyMainMenu"), scenes.end())
      << "scenes: " << nlohmann::json(scenes).dump();

  // It played from its own copy, and every picture and sound of it could be read.
  const std::string log = testing_support::fileText(run / "data/log.txt");
  // The path is normalised before the search because the log is compared as plain text, where two
  // spellings of one folder would differ.
  EXPECT_NE(log.find("content: the installed copy in " + content().lexically_normal().string()), std::string::npos)
      << log;
  EXPECT_EQ(log.find("error:"), std::string::npos) << log;
  // The comma ends the language code, so a longer one such as de_AT would not match.
  EXPECT_NE(log.find("language: de, "), std::string::npos) << log;
  EXPECT_NE(log.find("texts from " + (content() / "locale/de.mo").lexically_normal().string()), std::string::npos)
      << "its own copy of the German texts, not the build's: " << log;
}

}  // namespace
