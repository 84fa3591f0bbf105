// The cross-promotion feed: how a feed document lands in GamesInfo, the
// addresses made from it, and whole menu visits against a real local HTTPS
// server (scripts/promo-server), whose request log tells what was fetched.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/process_context.h"
#include "engine/gfx/texture.h"
#include "engine/gfx/ui/button.h"
#include "engine/net/http_client.h"
#include "engine/platform/log.h"
#include "engine/platform/os_services.h"
#include "engine/runner/run_options.h"
#include "game/game_types.h"
#include "game/promo/games_info.h"
#include "game/promo/icon_ad.h"
#include "game/promo/promo_feed_reader.h"
#include "game/promo/promo_urls.h"
#include "tests/support/https_server.h"
#include "tests/support/png_header.h"
#include "tests/support/log_capture.h"
#include "engine/gfx/ui/text.h"
#include "tests/support/test_host.h"

namespace {

namespace fs = std::filesystem;
using engine::net::HttpClient;
using testing_support::haveOpenssl;
using testing_support::LogCapture;
using testing_support::ServerProcess;
using testing_support::SilentListener;
using testing_support::TestHost;

const fs::path kSource = SALON_SOURCE_DIR;
const std::string kStore = "https://play.example.com/store/apps/details?id=com.studio.";
const std::string kFeedPath = "snip-and-style/Links/LinksForCustomAdSequence.json";

// ---------------------------------------------------------------- the record

std::vector<std::string> namesOf(const GamesInfo& info) {
  std::vector<std::string> names;
  for (const GamesData& g : info.gamesData) names.push_back(g.appName + "|" + g.appLink);
  return names;
}

std::vector<std::string> adsOf(const GamesInfo& info) {
  const AdsData& a = info.adsData;
  return {a.showBanner ? "banner" : "no banner", a.bannerAdSequence, a.interstitialAdSequence, a.rewardedAdSequence};
}

GamesInfo heldRecord() {
  GamesData old{"2.1", "Old", kStore + "old", std::make_shared<engine::Texture>(2, 2)};
  return GamesInfo({old}, AdsData{true, "House", "House", "House"});
}

TEST(CrossPromotionFeed, AppliesMemberByMember) {
  struct Case {
    const char* name;
    GamesInfo start;
    std::string text;
    std::vector<std::string> games;
    std::vector<std::string> ads;
    bool iconKept;  // the first entry still has the icon it had
  };
  const std::vector<Case> cases{
      {"an empty document keeps everything", heldRecord(), "{}", {"Old|" + kStore + "old"},
       {"banner", "House", "House", "House"}, true},
      {"a present member replaces only its field", heldRecord(), R"({"adsData": {"showBanner": false}})",
       {"Old|" + kStore + "old"}, {"no banner", "House", "House", "House"}, true},
      {"a list replaces the whole list, entries start empty", heldRecord(),
       R"({"gamesData": [{"appName": "New"}, {"appLink": "https://x.example/"}]})",
       {"New|", "|https://x.example/"}, {"banner", "House", "House", "House"}, false},
      {"unknown members are ignored, at any level", heldRecord(),
       R"({"version": 3, "gamesData": [{"appName": "New", "rating": 5}],
           "adsData": {"nativeAdSequence": "x", "rewardedAdSequence": "Admob"}})",
       {"New|"}, {"banner", "House", "House", "Admob"}, false},
      {"a feed without adsData keeps the sequences at Admob", GamesInfo(),
       R"({"gamesData": [{"appName": "A", "appLink": "https://a.example/"}]})", {"A|https://a.example/"},
       {"no banner", "Admob", "Admob", "Admob"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GamesInfo record = c.start;
    const FeedRead read = applyFeedText(c.text, record);
    EXPECT_FALSE(read.refused) << read.refusal;
    EXPECT_EQ(namesOf(record), c.games);
    EXPECT_EQ(adsOf(record), c.ads);
    ASSERT_FALSE(record.gamesData.empty());
    EXPECT_EQ(record.gamesData[0].appIcon != nullptr, c.iconKept);
  }
}

TEST(CrossPromotionFeed, DamagedDocumentIsRefusedWhole) {
  std::string deep = R"({"extra": )" + std::string(20, '[') + std::string(20, ']') + "}";
  std::string big = R"({"gamesData": [{"appName": ")" + std::string(kMaxFeedBytes, 'a') + R"("}]})";
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Service unavailable", "the feed: "},
      {"[1, 2]", "expected a JSON object"},
      {R"({"gamesData": {}})", "expected a list"},
      {R"({"gamesData": [{"appLink": 7}]})", "expected a string"},
      {R"({"gamesData": ["Alpha"]})", "expected an object"},
      {R"({"gamesData": [{"appName": null}]})", "expected a string"},
      {R"({"adsData": {"showBanner": "yes"}})", "expected true or false"},
      // A good member first: it must not be applied either.
      {R"({"gamesData": [{"appName": "New"}], "adsData": []})", "expected an object"},
      {deep, "nested deeper than 16 levels"},
      {big, "more than the limit of 262144"},
  };
  for (const auto& [text, part] : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    GamesInfo record = heldRecord();
    const FeedRead read = applyFeedText(text, record);
    EXPECT_TRUE(read.refused);
    EXPECT_NE(read.refusal.find(part), std::string::npos) << read.refusal;
    EXPECT_EQ(namesOf(record), namesOf(heldRecord()));
    EXPECT_EQ(adsOf(record), adsOf(heldRecord()));
    EXPECT_TRUE(record.gamesData[0].appIcon);
  }
}

// ------------------------------------------------------------ the addresses

TEST(CrossPromotionUrls, IconNameIsOnePathSegment) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Alpha", "Alpha"},
      {"../../x", "..%2F..%2Fx"},
      {"a?b#c", "a%3Fb%23c"},
      {"%2e%2e", "%252e%252e"},
      {"Glam Hair", "Glam%20Hair"},
      {"Caf\xc3\xa9", "Caf%C3%A9"},
      {std::string("a\0b\n", 4), "a%00b%0A"},
  };
  for (const auto& [name, segment] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(iconUrl("https://cdn.example/promo/", name), "https://cdn.example/promo/Icons/" + segment + ".png");
  }
}

TEST(CrossPromotionUrls, OnlyPlainWebLinksAreOpened) {
  const std::string longLink = "https://example.com/" + std::string(kMaxAppLinkChars - 20, 'a');
  const std::vector<std::pair<std::string, std::string>> cases{
      {kStore + "alpha", ""},
      {"http://example.com/game", ""},
      {longLink, ""},
      {longLink + "a", "more than 2048"},
      {"", "no link"},
      {"file:///etc/passwd", "not an http or https link"},
      {"javascript:alert(1)", "not an http or https link"},
      {"snipstyle://open/store", "not an http or https link"},
      {"https://exa mple.com/", "not an http or https link"},
      {"https://user:secret@example.com/", "user name or password"},
      {"https://user@example.com/", "user name or password"},
  };
  for (const auto& [link, part] : cases) {
    SCOPED_TRACE(link.substr(0, 60));
    const std::string why = refuseAppLink(link);
    if (part.empty()) {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(part), std::string::npos) << why;
    }
  }
}

TEST(CrossPromotionUrls, FeedBaseComesFromOptionThenEnvironmentThenScene) {
  struct Case {
    std::string own, option;
    const char* environment;
    std::optional<std::string> base;
    std::string whyPart;
  };
  const std::vector<Case> cases{
      {"", "", nullptr, "", ""},
      {"https://own.example/feed", "", nullptr, "https://own.example/feed/", ""},
      {"https://own.example/", "", "https://env.example/", "https://env.example/", ""},
      {"https://own.example/", "", "", "https://own.example/", ""},
      {"https://own.example/", "https://opt.example/a/", "https://env.example/", "https://opt.example/a/", ""},
      {"", "http://opt.example/", nullptr, std::nullopt, "--feed-base: only https"},
      {"", "", "https://u:p@env.example/", std::nullopt, "SNIP_FEED_BASE: URLs with a user name"},
      {"https://own.example/?a=1", "", nullptr, std::nullopt, "no query or fragment"},
      {"own.example/feed", "", nullptr, std::nullopt, "feedBase: not a valid URL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.own + " " + c.option + " " + (c.environment ? c.environment : "(unset)"));
    std::string why;
    EXPECT_EQ(resolveFeedBase(c.own, c.option, c.environment, why), c.base);
    if (!c.base) {
      EXPECT_NE(why.find(c.whyPart), std::string::npos) << why;
    }
  }
}

// --------------------------------------------------------------- the servers

// Answers every GET with a redirect to `target`, over TLS with its own
// certificate.
constexpr const char* kRedirectServer = R"(
import http.server, ssl, sys
cert, key, target = sys.argv[1:4]
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(302)
        self.send_header("Location", target)
        self.send_header("Content-Length", "0")
        self.end_headers()
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(cert, key)
httpd = http.server.HTTPServer(("127.0.0.1", 0), Handler)
httpd.socket = context.wrap_socket(httpd.socket, server_side=True)
print(f"url https://localhost:{httpd.server_address[1]}/", flush=True)
print(f"ca {cert}", flush=True)
httpd.serve_forever()
)";

void writeFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// An icon `width` pixels wide, so a test can tell which one landed where.
void writeIcon(const fs::path& file, int width) {
  engine::Texture icon(width, 4);
  icon.setPixel(0, 0, engine::Color{1, 0, 0, 1});
  std::vector<uint8_t> png;
  engine::encodePng(icon, png);
  writeFile(file, std::string(png.begin(), png.end()));
}

// The fixture feeds, with the icons and the oversized answers made here.
fs::path makeServedFolder() {
  const fs::path dir = testing_support::uniqueTempDir("promo-served");
  fs::copy(kSource / "tests/fixtures/promo/feeds", dir, fs::copy_options::recursive);
  int width = 1;
  for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"})
    writeIcon(dir / "five/Icons" / (std::string(name) + ".png"), width++);
  for (const char* folder : {"no-link", "hostile-links"}) {
    writeIcon(dir / folder / "Icons/Alpha.png", 1);
    writeIcon(dir / folder / "Icons/Bravo.png", 2);
  }
  writeIcon(dir / "missing-icon/Icons/Alpha.png", 1);
  writeFile(dir / "huge-icon/Icons/Huge.png", testing_support::pngHeaderOnly(20000, 20000));
  writeFile(dir / "too-big" / kFeedPath,
            R"({"gamesData": [{"appName": ")" + std::string(300 * 1024, 'a') + R"("}]})");
  return dir;
}

// Every log line, any level (LogCapture keeps warnings only).
class AllLogLines {
 public:
  AllLogLines() {
    id_ = engine::addLogListener([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  }
  ~AllLogLines() { engine::removeLogListener(id_); }
  int count(const std::string& part) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

const std::vector<std::string> kIconAds{"Canvas/MoreGames/Icon0", "Canvas/MoreGames/Icon1", "Canvas/MoreGames/Icon2",
                                        "Canvas/MoreGames/Icon5"};

class CrossPromotionMenu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!haveOpenssl()) return;
    served_ = new fs::path(makeServedFolder());
    const fs::path logs = served_->parent_path() / (served_->filename().string() + "-logs");
    fs::create_directories(logs);
    trusted_ = new ServerProcess(testing_support::promoServerCommand(*served_), logs / "trusted.log");
    otherName_ = new ServerProcess(testing_support::promoServerCommand(*served_, "example.invalid"),
                                   logs / "other-name.log");
    // The redirect's target: a port where nothing may ever connect.
    httpTarget_ = new SilentListener();
    const fs::path cert = logs / "cert.pem", key = logs / "key.pem";
    const std::string makeCert = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
                                 "-addext subjectAltName=DNS:localhost -addext basicConstraints=critical,CA:TRUE "
                                 "-keyout '" + key.string() + "' -out '" + cert.string() + "' 2>/dev/null";
    if (std::system(makeCert.c_str()) == 0)
      redirect_ = new ServerProcess({"python3", "-u", "-c", kRedirectServer, cert.string(), key.string(),
                                     "http://127.0.0.1:" + std::to_string(httpTarget_->port) + "/feed.json"},
                                    logs / "redirect.log");
  }
  static void TearDownTestSuite() {
    delete trusted_;
    delete otherName_;
    delete redirect_;
    delete httpTarget_;
    if (served_) {
      fs::remove_all(served_->parent_path() / (served_->filename().string() + "-logs"));
      fs::remove_all(*served_);
    }
    delete served_;
    trusted_ = otherName_ = redirect_ = nullptr;
    httpTarget_ = nullptr;
    served_ = nullptr;
  }
  void SetUp() override {
    if (!haveOpenssl()) GTEST_SKIP() << "openssl is not installed: no local HTTPS server";
    for (ServerProcess* server : {trusted_, otherName_, redirect_})
      ASSERT_TRUE(server && server->ready())
          << "a test server did not start: " << (server ? server->logText() : "");
    unsetenv("SNIP_FEED_BASE");
  }

  // A fresh game on the promo fixtures, its feed options set as the
  // command line would set them; the menu is not yet opened.
  std::unique_ptr<TestHost> newGame(const std::string& base, const std::string& ca) {
    auto host = std::make_unique<TestHost>(kSource / "tests/fixtures/promo", registerGameTypes);
    engine::ProcessContext::current().single<engine::FeedOptions>() = {base, ca};
    host->engine().addErrorListener([this](const engine::CaughtError& e) { errors_.push_back(e.text); });
    return host;
  }
  std::unique_ptr<TestHost> openMenu(const std::string& base, const std::string& ca) {
    auto host = newGame(base, ca);
    EXPECT_TRUE(host->load("PromoMenu"));
    return host;
  }

  // Steps frames, in real time too, until `done` holds; the frames it took, or -1.
  static int stepUntil(TestHost& host, const std::function<bool()>& done, double realSeconds = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    int frames = 0;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return -1;
      host.step();
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return frames;
  }
  // Until every request the menu made is answered.
  static int settle(TestHost& host, double realSeconds = 20) {
    host.step();
    HttpClient* http = host.engine().findService<HttpClient>();
    return stepUntil(host, [&] { return !http || http->pendingCount() == 0; }, realSeconds) + 1;
  }

  static std::vector<bool> shown(TestHost& host) {
    std::vector<bool> on;
    for (const std::string& ad : kIconAds) {
      const bool s = host.component<IconAd>(ad).shown();
      EXPECT_EQ(host.object(ad + "/Ad").activeSelf(), s) << ad;
      EXPECT_EQ(host.component<engine::Button>(ad + "/Ad").interactable(), s) << ad;
      on.push_back(s);
    }
    return on;
  }
  // The panel closed and opened again: the icon ads look at the feed anew.
  static void reopen(TestHost& host) {
    host.object("Canvas/MoreGames").setActive(false);
    host.step();
    host.object("Canvas/MoreGames").setActive(true);
    host.step(2);
  }
  // The feed comes first; the icons come side by side, in any order.
  static std::vector<std::string> feedThenIcons(std::vector<std::string> requests) {
    if (!requests.empty()) std::sort(requests.begin() + 1, requests.end());
    return requests;
  }
  static bool noGamesLineShown(TestHost& host) { return host.object("Canvas/MoreGames/NoGames/Line").activeSelf(); }

  std::vector<std::string> errors_;  // caught by the engine's error boundary
  static fs::path* served_;
  static ServerProcess* trusted_;
  static ServerProcess* otherName_;
  static ServerProcess* redirect_;
  static SilentListener* httpTarget_;
};

fs::path* CrossPromotionMenu::served_ = nullptr;
ServerProcess* CrossPromotionMenu::trusted_ = nullptr;
ServerProcess* CrossPromotionMenu::otherName_ = nullptr;
ServerProcess* CrossPromotionMenu::redirect_ = nullptr;
SilentListener* CrossPromotionMenu::httpTarget_ = nullptr;

TEST_F(CrossPromotionMenu, FiveGamesShowTheFirstTwoAsTheirIconsCome) {
  LogCapture log;
  auto host = openMenu(trusted_->url + "five", trusted_->ca);
  ASSERT_GT(settle(*host), 0) << "the feed and icons did not come within 20 s";

  EXPECT_EQ(feedThenIcons(trusted_->requests("/five/")),
            (std::vector<std::string>{"/five/" + kFeedPath, "/five/Icons/Alpha.png", "/five/Icons/Bravo.png"}));
  const GamesInfo& info = GamesInfo::Instance();
  ASSERT_EQ(info.gamesData.size(), 5u);
  ASSERT_TRUE(info.gamesData[0].appIcon && info.gamesData[1].appIcon);
  EXPECT_EQ(info.gamesData[0].appIcon->width(), 1);
  EXPECT_EQ(info.gamesData[1].appIcon->width(), 2);
  EXPECT_FALSE(info.gamesData[2].appIcon);
  EXPECT_EQ(adsOf(info), (std::vector<std::string>{"banner", "House", "Admob,House", "House"}));

  // The icons show as they come, the panel open; Charlie has no icon
  // (beyond maxLoads); Icon5 is at the list's end.
  host->step();
  EXPECT_EQ(shown(*host), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(noGamesLineShown(*host));

  reopen(*host);
  EXPECT_EQ(shown(*host), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(noGamesLineShown(*host));
  EXPECT_EQ(host->component<engine::Image>("Canvas/MoreGames/Icon1/Ad").sprite(), info.gamesData[1].appIcon);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();

  // A press opens that game's link and nothing else; a hidden one opens nothing.
  host->click("Canvas/MoreGames/Icon1/Ad");
  host->click("Canvas/MoreGames/Icon2/Ad");
  EXPECT_EQ(engine::os().openedUrls(), (std::vector<std::string>{kStore + "bravo"}));
  EXPECT_EQ(host->engine().scenes().activeSceneName(), "PromoMenu");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(CrossPromotionMenu, BadFeedsAndIconsAreLoggedAndTheMenuGoesOn) {
  struct Case {
    const char* name;
    std::string folder;
    std::vector<std::string> requests;  // under /folder/, in order
    std::vector<bool> shown;            // Icon0, Icon1, Icon2, Icon5 once reopened
    std::vector<std::string> logParts;
  };
  const std::string feed = kFeedPath;
  const std::vector<Case> cases{
      {"an entry without a link", "no-link", {feed, "Icons/Alpha.png", "Icons/Bravo.png"}, {false, true, false, false},
       {"game 0 is not shown: no link"}},
      {"hostile links", "hostile-links", {feed, "Icons/Alpha.png", "Icons/Bravo.png"}, {false, false, false, false},
       {"game 0 is not shown: not an http or https link", "game 1 is not shown: not an http or https link"}},
      {"an icon missing", "missing-icon", {feed, "Icons/Alpha.png", "Icons/Ghost.png"}, {true, false, false, false},
       {"the icon of 'Ghost' (game 1) did not come: HTTP status 404"}},
      {"an icon declaring 20000 x 20000", "huge-icon", {feed, "Icons/Huge.png"}, {false, false, false, false},
       {"picture of 20000x20000 is larger than the limit of 1024x1024"}},
      {"hostile names stay inside Icons/", "hostile-names",
       {feed, "Icons/..%2F..%2Fx.png", "Icons/%252e%252e.png"}, {false, false, false, false},
       {"(game 0) did not come: HTTP status 404", "(game 1) did not come: HTTP status 404"}},
      {"no feed on the server", "absent", {feed}, {true, false, false, false}, {"did not come: HTTP status 404"}},
      {"a body that is not JSON", "not-json", {feed}, {true, false, false, false},
       {"the feed: parse error", "no icon is fetched"}},
      {"a member of the wrong type", "wrong-type", {feed}, {true, false, false, false},
       {"field 'gamesData': expected a list", "the games held before are kept"}},
      {"a body over the cap", "too-big", {feed}, {true, false, false, false},
       {"body larger than the limit of 262144 bytes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    auto host = newGame(trusted_->url + c.folder + "/", trusted_->ca);
    GamesInfo::Instance() = heldRecord();  // what an earlier visit left
    ASSERT_TRUE(host->load("PromoMenu"));
    ASSERT_GT(settle(*host), 0);
    std::vector<std::string> expected;
    for (const std::string& r : c.requests) expected.push_back("/" + c.folder + "/" + r);
    EXPECT_EQ(feedThenIcons(trusted_->requests("/" + c.folder + "/")), feedThenIcons(expected));
    if (c.requests.size() == 1) {  // no feed applied: what the earlier visit left stays
      EXPECT_EQ(namesOf(GamesInfo::Instance()), namesOf(heldRecord()));
    }
    reopen(*host);
    for (const std::string& part : c.logParts)
      EXPECT_TRUE(log.contains(part)) << part << "\n" << ::testing::PrintToString(log.lines);
    EXPECT_EQ(shown(*host), c.shown);
    EXPECT_EQ(noGamesLineShown(*host), std::find(c.shown.begin(), c.shown.end(), true) == c.shown.end());
    host->step(10);  // the menu goes on
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    errors_.clear();
  }
}

TEST_F(CrossPromotionMenu, TransportFailuresAreLoggedWhileFramesGoOn) {
  SilentListener silent;
  ASSERT_NE(silent.port, 0);
  struct Case {
    const char* name;
    std::string base;
    std::string ca;
    std::vector<std::string> logParts;  // the log names the failure in one of these words
    int minFrames;  // the frames that went on while it waited
  };
  const std::vector<Case> cases{
      // curl words a timeout by where it fell: "Operation timed out" while
      // waiting, "SSL connection timeout" while the handshake still waited
      // (a loaded machine).
      {"a server that never answers", "https://127.0.0.1:" + std::to_string(silent.port) + "/", trusted_->ca,
       {"timed out", "SSL connection timeout"}, 20},
      {"a redirect to http", redirect_->url, redirect_->ca, {"Protocol \"http\""}, 1},
      {"a certificate for another host", otherName_->url, otherName_->ca, {"no alternative certificate subject name"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    auto host = newGame(c.base, c.ca);
    host->engine().service<HttpClient>().setTimeouts(2, 0.5);
    ASSERT_TRUE(host->load("PromoMenu"));
    const int frames = settle(*host, 10);
    ASSERT_GT(frames, 0) << "no answer within 10 s";
    EXPECT_GE(frames, c.minFrames);
    EXPECT_TRUE(log.contains("cross promotion: the feed " + c.base + kFeedPath + " did not come: "))
        << ::testing::PrintToString(log.lines);
    EXPECT_TRUE(std::any_of(c.logParts.begin(), c.logParts.end(), [&](const std::string& p) { return log.contains(p); }))
        << ::testing::PrintToString(log.lines);
    EXPECT_TRUE(GamesInfo::Instance().gamesData.empty());
    host->step(5);
    EXPECT_EQ(shown(*host), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(noGamesLineShown(*host));
    EXPECT_TRUE(errors_.empty());
  }
  EXPECT_EQ(redirect_->requests("/").size(), 1u);
  EXPECT_FALSE(httpTarget_->someoneConnected());
}

TEST_F(CrossPromotionMenu, SaysLoadingUntilItKnows) {
  SilentListener silent;
  ASSERT_NE(silent.port, 0);
  auto host = newGame("https://127.0.0.1:" + std::to_string(silent.port) + "/", trusted_->ca);
  host->engine().service<HttpClient>().setTimeouts(2, 0.5);
  ASSERT_TRUE(host->load("PromoMenu"));
  host->step(3);
  const auto& line = host->component<engine::Text>("Canvas/MoreGames/NoGames/Line");
  EXPECT_TRUE(noGamesLineShown(*host));
  EXPECT_EQ(line.text(), "Loading\u2026");
  ASSERT_GT(settle(*host, 10), 0);
  host->step();
  EXPECT_EQ(line.text(), "No games to show right now") << "known now: the feed did not come";
}

// Copies a run's kept feed and icons into another run's data folder.
void carryKeptCopy(const TestHost& from, const TestHost& to) {
  fs::copy(from.dataDir() / "promo", to.dataDir() / "promo", fs::copy_options::recursive);
}

TEST_F(CrossPromotionMenu, FeedAndIconsAreKeptForTheRunAndTheNextOne) {
  const std::string folder = "/five/";
  auto first = openMenu(trusted_->url + "five", trusted_->ca);
  ASSERT_GT(settle(*first), 0);
  const size_t fetched = trusted_->requests(folder).size();
  ASSERT_EQ(fetched, 3u) << "the feed and two icons";

  // Another visit in the same run: nothing fetched, the icons there at once.
  ASSERT_TRUE(first->load("PromoElsewhere"));
  ASSERT_TRUE(first->load("PromoMenu"));
  first->step(2);
  EXPECT_EQ(shown(*first), (std::vector<bool>{true, true, false, false}));
  ASSERT_GT(settle(*first), 0);
  EXPECT_EQ(trusted_->requests(folder).size(), fetched);

  struct Case {
    const char* name;
    double feedAgeHours;  // of the kept feed.json
    size_t newRequests;
  };
  const Case cases[] = {
      {"the next run, a fresh copy: nothing fetched", 1, 0},
      {"a copy two days old: the feed again, the icons kept", 48, 1},
      {"a copy dated in the future: the feed again", -48, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = trusted_->requests(folder).size();
    auto next = newGame(trusted_->url + "five", trusted_->ca);
    carryKeptCopy(*first, *next);
    const fs::path feed = next->dataDir() / "promo/feed.json";
    fs::last_write_time(feed, fs::file_time_type::clock::now() -
                                  std::chrono::duration_cast<fs::file_time_type::duration>(
                                      std::chrono::duration<double>(c.feedAgeHours * 3600)));
    ASSERT_TRUE(next->load("PromoMenu"));
    next->step(2);
    EXPECT_EQ(shown(*next), (std::vector<bool>{true, true, false, false})) << "shown from the copy at once";
    ASSERT_GT(settle(*next), 0);
    EXPECT_EQ(trusted_->requests(folder).size(), before + c.newRequests);
    EXPECT_EQ(shown(*next), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(errors_.empty());
  }
}

TEST_F(CrossPromotionMenu, ADamagedKeptCopyIsPassedOver) {
  auto first = openMenu(trusted_->url + "five", trusted_->ca);
  ASSERT_GT(settle(*first), 0);
  const size_t before = trusted_->requests("/five/").size();
  LogCapture log;
  auto next = newGame(trusted_->url + "five", trusted_->ca);
  carryKeptCopy(*first, *next);
  for (const auto& icon : fs::directory_iterator(next->dataDir() / "promo/icons"))
    std::ofstream(icon.path(), std::ios::trunc) << "not a picture";
  ASSERT_TRUE(next->load("PromoMenu"));
  ASSERT_GT(settle(*next), 0);
  EXPECT_TRUE(log.contains("is no icon")) << ::testing::PrintToString(log.lines);
  EXPECT_EQ(trusted_->requests("/five/").size(), before + 2) << "the two icons fetched again";
  next->step();
  EXPECT_EQ(shown(*next), (std::vector<bool>{true, true, false, false}));
}

TEST_F(CrossPromotionMenu, NoFeedBaseMeansOffSaidOnce) {
  AllLogLines log;
  auto host = newGame("", "");
  ASSERT_TRUE(host->load("PromoMenu"));
  host->step(3);
  ASSERT_TRUE(host->load("PromoElsewhere"));
  ASSERT_TRUE(host->load("PromoMenu"));
  host->step(3);
  EXPECT_EQ(log.count("cross promotion: no feed configured"), 1);
  EXPECT_EQ(host->engine().findService<HttpClient>(), nullptr) << "no client, so no request";
  reopen(*host);
  EXPECT_EQ(shown(*host), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(noGamesLineShown(*host));
}

TEST_F(CrossPromotionMenu, UnusableFeedBaseIsRefused) {
  LogCapture log;
  auto host = openMenu("http://localhost:1/", "");
  host->step(3);
  EXPECT_TRUE(log.contains("cross promotion: --feed-base: only https URLs are fetched; no feed is fetched"));
  EXPECT_EQ(host->engine().findService<HttpClient>(), nullptr);
}

TEST_F(CrossPromotionMenu, LeavingWhileIconsDownloadWritesNothingLate) {
  auto host = openMenu(trusted_->url + "five/", trusted_->ca);
  HttpClient& http = host->engine().service<HttpClient>();
  // The feed is in and the icons are asked for, none answered yet.
  ASSERT_GE(stepUntil(*host, [&] { return GamesInfo::Instance().gamesData.size() == 5 && http.pendingCount() > 0; }),
            0);
  ASSERT_TRUE(host->load("PromoElsewhere"));
  host->step();
  EXPECT_EQ(http.pendingCount(), 0u);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // time for late answers to arrive
  host->step(30);
  for (const GamesData& g : GamesInfo::Instance().gamesData) EXPECT_FALSE(g.appIcon) << g.appName;
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
