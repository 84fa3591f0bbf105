// The prompt before the game: what a first start stores and shows, what
// each answer leaves for the next start, the documents its links (and the
// main menu's Privacy) open, the file URLs the game refuses, and a missing
// splash that gives the prompt back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/asset.h"
#include "engine/core/process_context.h"
#include "engine/i18n/language_choice.h"
#include "engine/platform/os_services.h"
#include "engine/gfx/ui/text.h"
#include "game/game_types.h"
#include "game/side/document_panel.h"
#include "game/side/consent_screen.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TestHost;

const std::string kDialog = "Canvas/Dialog";
const std::string kCard = "Canvas/Dialog/Card/";

std::string scene(TestHost& host) { return host.engine().scenes().activeSceneName(); }
bool dialogShown(TestHost& host) { return host.object(kDialog).activeSelf(); }

// The value of "IsFirstTime" in the settings file on disk; -100 when absent.
int storedOnDisk(TestHost& host) {
  const nlohmann::json file =
      nlohmann::json::parse(testing_support::fileText(host.dataDir() / "settings.json"), nullptr, false);
  if (!file.is_object() || !file.contains(ZEM_ConsentScript::kFirstTimeKey)) return -100;
  return file[ZEM_ConsentScript::kFirstTimeKey].get<int>();
}

// A new start of the game on the same data folder: a fresh process context
// reads the settings file as a new process would, then the first scene
// starts (one frame).
void restart(TestHost& host) {
  engine::ProcessContext::reset(host.dataDir());
  ASSERT_TRUE(host.load("Consent"));
  host.step();
}

TEST(ConsentPrompt, FirstStartStoresZeroAndShowsTheDialogUntilAnswered) {
  TestHost host({}, registerGameTypes);
  ASSERT_EQ(scene(host), "Consent") << "a start with no --scene opens the prompt";
  EXPECT_FALSE(dialogShown(host)) << "hidden until the screen knows she has not answered";
  host.step(30);
  EXPECT_EQ(scene(host), "Consent");
  EXPECT_TRUE(dialogShown(host));
  EXPECT_EQ(engine::settings().getInt(ZEM_ConsentScript::kFirstTimeKey, -1), 0);
  EXPECT_EQ(storedOnDisk(host), 0) << "written on the first start";
}

TEST(ConsentPrompt, EachAnswerOpensTheSplashAndDecidesTheNextStart) {
  struct Case {
    const char* button;
    int storedAfter;
    bool promptNextStart;
  };
  const Case cases[] = {
      {"Accept", 1, false},
      {"NotNow", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    TestHost host({}, registerGameTypes);
    host.step();
    host.click(kCard + c.button);
    ASSERT_TRUE(host.stepUntil([&] { return scene(host) == "MySplashScreen"; }, 2)) << "at once, no bar";
    EXPECT_EQ(storedOnDisk(host), c.storedAfter) << "on disk before the splash has run";

    restart(host);
    if (c.promptNextStart) {
      EXPECT_EQ(scene(host), "Consent");
      EXPECT_TRUE(dialogShown(host)) << "the prompt is back";
    } else {
      EXPECT_EQ(scene(host), "MySplashScreen") << "the splash on the first frame, the dialog never drawn";
    }
    host.stepSeconds(2.2);
    EXPECT_EQ(scene(host), c.promptNextStart ? "Consent" : "MyMainMenu") << "it waits for her, the splash does not";
  }
}

TEST(ConsentPrompt, WhatTheSettingsFileHoldsDecidesWhetherItAsks) {
  struct Case {
    const char* file;
    bool asks;
  };
  const Case cases[] = {
      {R"({"IsFirstTime": 0})", true},
      {R"({})", true},
      {R"({"IsFirstTime": 1})", false},
      {R"({"IsFirstTime": 7})", false},   // anything but 0 is an answer given
      {R"({"IsFirstTime": -3})", false},
      {R"({"IsFirstTime": "yes"})", true},  // a damaged file is set aside: a first start
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TestHost host({}, registerGameTypes);
    std::ofstream(host.dataDir() / "settings.json") << c.file;
    restart(host);
    EXPECT_EQ(scene(host), c.asks ? "Consent" : "MySplashScreen");
    if (c.asks) {
      EXPECT_TRUE(dialogShown(host));
      EXPECT_EQ(storedOnDisk(host), 0);
    }
  }
}

TEST(ConsentPrompt, AMissingSplashGivesThePromptBack) {
  struct Case {
    const char* name;
    bool answeredBefore;
    const char* press;  // none: the start hands over by itself
  };
  const Case cases[] = {
      {"Accept pressed", false, "Accept"},
      {"Not now pressed", false, "NotNow"},
      {"accepted on an earlier start", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host({}, registerGameTypes);
    if (c.answeredBefore) engine::settings().setInt(ZEM_ConsentScript::kFirstTimeKey, 1);
    LogCapture logs;
    ZEM_ConsentScript& consent = host.component<ZEM_ConsentScript>("Consent");
    consent.SplashScreen = "NoSuchScene";
    host.step();
    if (c.press) host.click(kCard + c.press);
    host.step();
    EXPECT_EQ(scene(host), "Consent");
    EXPECT_TRUE(dialogShown(host)) << "she is not left on an empty screen";
    EXPECT_TRUE(logs.contains("'NoSuchScene' cannot be opened")) << ::testing::PrintToString(logs.lines);

    // The answer still works once the scene is there.
    consent.SplashScreen = "MySplashScreen";
    host.click(kCard + "NotNow");
    EXPECT_TRUE(host.stepUntil([&] { return scene(host) == "MySplashScreen"; }, 2));
  }
}

// The documents the buttons open: the content folder's own files, as file
// URLs the URL opener accepts. The menu reads them inside the game first;
// its panel's outside button hands the page on.
TEST(ConsentLinks, ThePromptsLinksAndTheMenusPrivacyOpenTheDocuments) {
  struct Case {
    const char* scene;
    std::vector<std::string> presses;
    const char* document;
    const char* heading;
    int language = 1;  // its settings number: English
  };
  const Case cases[] = {
      {"Consent", {kCard + "PrivacyPolicy"}, "legal/privacy.html", "<h1>Privacy Policy</h1>"},
      {"Consent", {kCard + "Terms"}, "legal/terms.html", "<h1>Terms</h1>"},
      {"MyMainMenu", {"Canvas/Menu/Privacy", "Canvas/Document/Card/Outside"}, "legal/privacy.html",
       "<h1>Privacy Policy</h1>"},
      {"MyMainMenu", {"Canvas/Menu/TopBar/Settings", "Canvas/Settings/Card/Terms", "Canvas/Document/Card/Outside"},
       "legal/terms.html", "<h1>Terms</h1>"},
      // In the player's language, from that language's own copy.
      {"Consent", {kCard + "PrivacyPolicy"}, "legal/de/privacy.html", "<h1>Datenschutzerklärung</h1>", 5},
      {"Consent", {kCard + "Terms"}, "legal/ru/terms.html", "<h1>Условия</h1>", 6},
      {"MyMainMenu", {"Canvas/Menu/Privacy", "Canvas/Document/Card/Outside"}, "legal/pt_BR/privacy.html",
       "<h1>Política de privacidade</h1>", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses.back());
    TestHost host({}, registerGameTypes);
    struct BackToEnglish {
      ~BackToEnglish() { engine::switchLanguage(engine::gameLanguages().front()); }
    } restore;
    engine::switchLanguage(*engine::languageBySetting(c.language));
    ASSERT_TRUE(host.load(c.scene));
    host.step();
    for (const std::string& button : c.presses) {
      // The menu's lower row comes in with its entrance.
      ASSERT_TRUE(host.stepUntil([&] { return host.object(button).activeInHierarchy(); })) << button;
      host.click(button);
    }

    const std::vector<std::string>& opened = engine::os().openedUrls();
    const fs::path document = fs::canonical(engine::contentRoot() / c.document);
    ASSERT_EQ(opened, std::vector<std::string>{engine::fileUrlOf(document)});
    EXPECT_TRUE(engine::isContentFileUrl(opened[0]));
    EXPECT_NE(testing_support::fileText(document).find(c.heading), std::string::npos) << document;
    EXPECT_EQ(scene(host), c.scene) << "reading a document leaves the screen as it was";
  }
}

// Inside the game: the page reads from its top, scrolls no further than its
// last line in either direction, and a second page starts at its own top.
TEST(ConsentLinks, TheMenusReaderShowsThePageAndScrollsWithinIt) {
  TestHost host({}, registerGameTypes);
  ASSERT_TRUE(host.load("MyMainMenu"));
  host.step();
  ASSERT_TRUE(host.stepUntil([&] { return host.object("Canvas/Menu/Privacy").activeInHierarchy(); }));
  host.click("Canvas/Menu/Privacy");
  host.step();
  EXPECT_TRUE(engine::os().openedUrls().empty()) << "read here, not handed to a browser";
  auto& reader = host.component<DocumentPanel>("Canvas/Document");
  auto text = [&](const char* path) { return host.component<engine::Text>(std::string("Canvas/Document/Card/") + path).text(); };
  EXPECT_TRUE(host.object("Canvas/Document").activeSelf());
  EXPECT_EQ(text("Title"), "Privacy Policy");
  ASSERT_GT(static_cast<int32_t>(reader.lines().size()), reader.linesShown) << "a page long enough to scroll";
  EXPECT_EQ(text("Page").substr(0, 20), reader.lines()[0].substr(0, 20));

  const int32_t last = static_cast<int32_t>(reader.lines().size()) - reader.linesShown;
  struct Step { const char* button; int32_t top; };
  for (const Step& s : {Step{"Up", 0}, Step{"Down", 3}, Step{"Down", 6}, Step{"Up", 3}}) {
    host.click(std::string("Canvas/Document/Card/") + s.button);
    EXPECT_EQ(reader.top(), s.top) << s.button;
  }
  for (int i = 0; i < 40; ++i) reader.PageDown();
  EXPECT_EQ(reader.top(), last) << "no further than the last line";
  EXPECT_EQ(text("Page").substr(text("Page").rfind('\n') + 1), reader.lines().back());

  host.click("Canvas/Document/Card/Terms");
  EXPECT_EQ(text("Title"), "Terms");
  EXPECT_EQ(reader.top(), 0);
  EXPECT_EQ(reader.shownFile(), "legal/terms.html");
  EXPECT_TRUE(engine::os().openedUrls().empty());

  // Where nothing can open a browser, the outside button says where the page is.
  struct NoOpener : engine::OsServices {
    void openUrl(const std::string& url) override {
      if (acceptUrl(url)) setOpenProblem("no program to open links with");
    }
  };
  EXPECT_EQ(text("Note"), "");
  engine::setOs(std::make_unique<NoOpener>());
  host.click("Canvas/Document/Card/Outside");
  EXPECT_NE(text("Note").find("legal/terms.html"), std::string::npos) << text("Note");
  engine::setOs(nullptr);
  host.click("Canvas/Document/Card/Outside");
  EXPECT_EQ(text("Note"), "") << "an opener that went out needs no word";
}

TEST(ConsentLinks, ALinkIsAContentFileOrAWebLinkAndNothingElseOpens) {
  struct Case {
    const char* link;
    bool opens;
  };
  const Case cases[] = {
      {"legal/terms.html", true},
      {"https://example.com/privacy", true},
      {"../CMakeLists.txt", false},     // leaves the content folder
      {"legal/missing.html", false},
      {"javascript:alert(1)", false},
      {"salon://privacy", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    TestHost host({}, registerGameTypes);
    host.step();
    LogCapture logs;
    engine::OsServices& os = engine::os();
    ZEM_ConsentScript& consent = host.component<ZEM_ConsentScript>("Consent");
    consent.PrivacyPolicyLink = c.link;
    consent.openPrivacyPolicy();
    EXPECT_EQ(os.openedUrls().size(), c.opens ? 1u : 0u);
    EXPECT_EQ(logs.contains(c.link), !c.opens) << "a refusal names the link";
  }
}

// A content folder of its own, with a file outside it and two symlinks
// leading out, for the file-URL rule of the URL opener.
class ContentFileUrls : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::contentRoot();
    root_ = testing_support::uniqueTempDir("content-urls");
    content_ = root_ / "content";
    fs::create_directories(content_ / "legal");
    fs::create_directories(root_ / "content-other");
    fs::create_directories(root_ / "elsewhere");
    std::ofstream(content_ / "legal/doc.html") << "ours";
    std::ofstream(content_ / "legal/a b.html") << "ours";
    std::ofstream(root_ / "outside.html") << "not ours";
    std::ofstream(root_ / "content-other/x.html") << "not ours";
    std::ofstream(root_ / "elsewhere/x.html") << "not ours";
    fs::create_symlink(root_ / "outside.html", content_ / "legal/out.html");
    fs::create_directory_symlink(root_ / "elsewhere", content_ / "linked");
    engine::setContentRoot(content_);
  }
  void TearDown() override {
    engine::setContentRoot(previous_);
    fs::remove_all(root_);
  }

  std::string in(const std::string& rest) const { return "file://" + content_.string() + rest; }

  fs::path previous_, root_, content_;
};

TEST_F(ContentFileUrls, OnlyFilesInsideTheContentFolderAreOpened) {
  struct Case {
    std::string url;
    bool opens;
  };
  const std::vector<Case> cases = {
      {in("/legal/doc.html"), true},
      {"FILE://" + content_.string() + "/legal/doc.html", true},
      {engine::fileUrlOf(content_ / "legal/a b.html"), true},
      {in("/./legal/doc.html"), true},
      {"file:///etc/passwd", false},
      {in("/../outside.html"), false},
      {in("/legal/%2e%2e/%2E%2E/outside.html"), false},
      {in("/legal/out.html"), false},   // a symlink out of the folder
      {in("/linked/x.html"), false},    // a folder symlinked from elsewhere
      {"file://" + root_.string() + "/content-other/x.html", false},  // a sibling sharing the name's start
      {in("/legal"), false},            // a folder, not a document
      {in("/legal/missing.html"), false},
      {in("/legal/doc.html?x=1"), false},
      {in("/legal/doc.html#top"), false},
      {in("/legal/doc.html%00.png"), false},
      {in("/legal/doc%2"), false},
      {in("/legal/a b.html"), false},  // unencoded space
      {"file://localhost" + content_.string() + "/legal/doc.html", false},
      {"file://host" + content_.string() + "/legal/doc.html", false},
      {"file:" + content_.string() + "/legal/doc.html", false},
      {"salon://open/legal/doc.html", false},
      {"javascript:alert(1)", false},
      {"data:text/html,<b>hi</b>", false},
      {"about:blank", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    LogCapture logs;
    engine::OsServices services;
    services.openUrl(c.url);
    EXPECT_EQ(services.openedUrls().size(), c.opens ? 1u : 0u);
    EXPECT_EQ(logs.contains("refused to open"), !c.opens);
  }
}

}  // namespace
