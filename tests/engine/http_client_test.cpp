// The HTTPS client against a real local server (scripts/promo-server): the
// answers it passes on, the ones it refuses, and when callbacks are dropped.
#include <gtest/gtest.h>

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

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/gfx/texture.h"
#include "engine/net/http_client.h"
#include "tests/support/https_server.h"
#include "tests/support/png_header.h"
#include "tests/support/test_host.h"

using namespace engine;
using engine::net::HttpClient;
using engine::net::HttpLimits;
using engine::net::HttpResult;
using engine::net::RequestId;

namespace {

namespace fs = std::filesystem;
using testing_support::haveOpenssl;
using testing_support::promoServerCommand;
using testing_support::ServerProcess;
using testing_support::SilentListener;

// Binary mode keeps PNG bytes unchanged, and the temporary stream closes at the end of the
// statement, so the file is complete on return.
void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The folder the servers serve: the fixtures plus pictures made here.
fs::path makeServedFolder() {
  // The caller owns the folder and must delete it. The fixtures are copied one by one without
  // recursion, so that folder must hold plain files only.
  const fs::path dir = testing_support::uniqueTempDir("http-served");
  const fs::path fixtures = fs::path(SALON_SOURCE_DIR) / "tests/fixtures/net";
  for (const auto& entry : fs::directory_iterator(fixtures)) fs::copy_file(entry.path(), dir / entry.path().filename());
  // Width and height differ and the red pixel lies off centre, so the Images test would notice
  // swapped sides or a mirrored picture.
  Texture icon(7, 5);
  icon.setPixel(2, 3, Color{1, 0, 0, 1});
  std::vector<uint8_t> png;
  encodePng(icon, png);
  writeFile(dir / "icon.png", std::string(png.begin(), png.end()));
  // These two files hold only a header that states a size, which lets a test ask for a huge
  // picture without storing its pixels.
  writeFile(dir / "huge.png", testing_support::pngHeaderOnly(20000, 20000));
  writeFile(dir / "wide.png", testing_support::pngHeaderOnly(2000, 10));
  // 307,200 bytes: over the cap of 262,144 in one text case and exactly at the cap in another.
  writeFile(dir / "big.txt", std::string(300 * 1024, 'x'));
  // The server answers "sub" with a redirect to "sub/".
  fs::create_directory(dir / "sub");
  writeFile(dir / "sub/index.html", "redirected\n");
  return dir;
}

// Steps frames (and real time) until `done` holds; the frames it took, or -1.
int stepUntil(Engine& e, const std::function<bool()>& done, double realSeconds = 20) {
  // The deadline runs on the real clock because network answers take real time, while the engine's
  // own clock moves only when advanced by hand.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  int frames = 0;
  while (!done()) {
    // `done` is tested before the deadline, so a condition that already holds returns 0 frames.
    // Callers therefore check for >= 0, not > 0.
    if (std::chrono::steady_clock::now() > deadline) return -1;
    // The cast is unchecked: the engine passed in must run on a ManualClock. Each frame counts as
    // 1/60 s of engine time, however long it really took.
    static_cast<ManualClock&>(e.clock()).advance(1.0 / 60);
    e.step();
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return frames;
}

// An owner for requests: the tests pass it to getText to see what happens to callbacks while the
// component lives and after its object is destroyed.
class HttpTestFetcher : public Component {
  ENGINE_COMPONENT(HttpTestFetcher)
 public:
  int calls = 0;
  bool finished = false;
  HttpResult last;

  // The url is taken by value so that the coroutine keeps its own copy across the wait. The client
  // is held by reference and must outlive the routine.
  Routine fetchAndWait(HttpClient& http, std::string url) {
    const RequestId id = http.getText(*this, url, {}, [this](const HttpResult& r) { ++calls; last = r; });
    co_await http.waitFor(id);
    // Set only after waitFor has resumed the routine, so a test that sees it true can go on to
    // read `calls` and `last`.
    finished = true;
  }
};

// The constructor of this global object registers the component type before any test body runs.
struct Registered {
  Registered() { registry().add<HttpTestFetcher>(); }
} registered;

// The two servers are started once and shared by the whole suite, while each test gets a new
// Engine. SetUp then applies the user agent and the trusted certificate file again for each test.
class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Without openssl the static pointers stay null; SetUp then skips each test before it uses
    // them.
    if (!haveOpenssl()) return;
    // Must be set before the servers are made, since both the server command and logOf read it.
    served_ = new fs::path(makeServedFolder());
    // The servers' request logs would fill the test output; kept for a failed start.
    trusted_ = new ServerProcess(promoServerCommand(*served_, "localhost"), logOf("localhost"));
    // Serves the same folder under a certificate for another name, so a failure against it comes
    // from the certificate and not from the content.
    otherName_ = new ServerProcess(promoServerCommand(*served_, "example.invalid"), logOf("example.invalid"));
  }
  // The logs lie beside the served folder, not in it: they are not among the served files, and
  // removing the folder does not remove them.
  static fs::path logOf(const std::string& certName) {
    return served_->parent_path() / (served_->filename().string() + "-" + certName + ".log");
  }
  static void TearDownTestSuite() {
    // The server objects go before their logs and folder are removed. Deleting null is harmless,
    // which covers a suite that was skipped.
    delete trusted_;
    delete otherName_;
    // logOf dereferences served_, so the clean-up of logs and folder must stay inside this check.
    if (served_) {
      for (const char* name : {"localhost", "example.invalid"}) fs::remove(logOf(name));
      fs::remove_all(*served_);
    }
    delete served_;
    trusted_ = otherName_ = nullptr;
    served_ = nullptr;
  }
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, so the lines below never see null servers, and the test body
    // does not run.
    if (!haveOpenssl()) GTEST_SKIP() << "openssl is not installed: no local HTTPS server";
    // A failed ASSERT in SetUp also keeps the test body from running, so tests may use both
    // servers without checking them.
    for (ServerProcess* server : {trusted_, otherName_})
      ASSERT_TRUE(server && server->ready()) << "scripts/promo-server did not start: " << (server ? server->logText() : "");
    http().setUserAgent("HttpClientTest/1.0");
    http().setTrustedCaFile(trusted_->ca);
  }
  HttpClient& http() { return engine_.service<HttpClient>(); }

  // Turns the callback form into a plain call: it starts the request, steps frames until it is no
  // longer pending and returns the result. If no callback came, the test is marked failed and a
  // default result is returned.
  HttpResult getText(const std::string& url, HttpLimits limits = {}) {
    std::optional<HttpResult> got;
    const RequestId id = http().getText(url, limits, [&](const HttpResult& r) { got = r; });
    // Waits for the request to end, not for `got`, so a request that ends without calling back is
    // caught by the next check instead of running into the deadline.
    EXPECT_GE(stepUntil(engine_, [&] { return !http().pending(id); }), 0) << url;
    EXPECT_TRUE(got.has_value()) << url;
    return got.value_or(HttpResult{});
  }

  Engine engine_;
  static fs::path* served_;
  static ServerProcess* trusted_;
  static ServerProcess* otherName_;
};

fs::path* HttpClientTest::served_ = nullptr;
ServerProcess* HttpClientTest::trusted_ = nullptr;
ServerProcess* HttpClientTest::otherName_ = nullptr;

struct TextCase {
  const char* name;
  std::string path;  // under the trusted server
  size_t maxBytes;
  bool ok;
  // Checked for failures too: a body over the cap still reports 200, because the server did answer
  // and the client refused the body.
  long status;
  std::string bodyOrError;  // the body when ok, else a part of the error
};

// big.txt with its 307,200 bytes fails under a cap of 262,144 and passes under one of 307,200, so
// the cap itself is still allowed.
TEST_F(HttpClientTest, TextAnswers) {
  const std::vector<TextCase> cases{
      {"a document", "feed.txt", 256 * 1024, true, 200, "Salon promo feed\nitem one\nitem two\n"},
      {"a redirect followed", "sub", 256 * 1024, true, 200, "redirected\n"},
      {"a missing file", "missing.txt", 256 * 1024, false, 404, "404"},
      {"a body over the cap", "big.txt", 256 * 1024, false, 200, "larger than the limit of 262144 bytes"},
      {"a body just within the cap", "big.txt", 300 * 1024, true, 200, std::string(300 * 1024, 'x')},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const HttpResult r = getText(trusted_->url + c.path, {c.maxBytes});
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.status, c.status);
    if (c.ok) {
      EXPECT_EQ(r.body, c.bodyOrError);
      EXPECT_TRUE(r.error.empty()) << r.error;
    } else {
      EXPECT_NE(r.error.find(c.bodyOrError), std::string::npos) << r.error;
      // A refused answer must not hand over the part of the body that had already arrived.
      EXPECT_TRUE(r.body.empty());
    }
  }
}

TEST_F(HttpClientTest, CertificatesThatDoNotHoldFail) {
  struct Case {
    const char* name;
    std::string caFile;
    std::string url;
    std::string errorPart;
  };
  // The second case trusts the certificate file of the very server it asks, so the wrong host name
  // is the only thing left to object to.
  const std::vector<Case> cases{
      {"a self-signed certificate no one trusts", "", trusted_->url + "feed.txt", "certificate"},
      {"a trusted certificate for another host", otherName_->ca, otherName_->url + "feed.txt", "localhost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the file that SetUp had set, for this case only; the next case sets its own.
    http().setTrustedCaFile(c.caFile);
    const HttpResult r = getText(c.url);
    EXPECT_FALSE(r.ok);
    // The TLS handshake fails before any HTTP request is sent, so there is no status to report.
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
  }
}

// The URLs with a host point at a port that is really listening, so a client that connected before
// checking the URL would be noticed at the end.
TEST_F(HttpClientTest, RefusedUrlsMakeNoRequest) {
  SilentListener listener;
  ASSERT_NE(listener.port, 0);
  const std::string hostPort = "127.0.0.1:" + std::to_string(listener.port) + "/feed.txt";
  const std::vector<std::pair<std::string, std::string>> cases{
      {"http://" + hostPort, "only https"},
      {"ftp://" + hostPort, "only https"},
      {"https://user:secret@" + hostPort, "user name or password"},
      {"https://user@" + hostPort, "user name or password"},
      {"not a url", "not a valid URL"},
  };
  for (const auto& [url, errorPart] : cases) {
    SCOPED_TRACE(url);
    const HttpResult r = getText(url);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(errorPart), std::string::npos) << r.error;
  }
  EXPECT_FALSE(listener.someoneConnected());
}

TEST_F(HttpClientTest, Images) {
  struct Case {
    const char* path;
    bool ok;
    int width, height;
    std::string errorPart;
  };
  // wide.png has only 20,000 pixels, far fewer than 1024 x 1024, yet it is refused: the limit
  // holds for each side and not for the area.
  const std::vector<Case> cases{
      {"icon.png", true, 7, 5, ""},
      // Under the PNG decoder's own bounds: the client's limit refuses it.
      {"wide.png", false, 0, 0, "picture of 2000x10 is larger than the limit of 1024x1024"},
      {"huge.png", false, 0, 0, "picture of 20000x20000 is larger than the limit"},
      {"not-a-picture.png", false, 0, 0, "not a PNG"},
      {"missing.png", false, 0, 0, "404"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::optional<HttpResult> got;
    std::shared_ptr<Texture> texture;
    const RequestId id = http().getImage(trusted_->url + c.path, {1 << 20},
                                         [&](const HttpResult& r, std::shared_ptr<Texture> t) {
                                           got = r;
                                           texture = std::move(t);
                                         });
    ASSERT_GE(stepUntil(engine_, [&] { return !http().pending(id); }), 0);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->ok, c.ok) << got->error;
    if (c.ok) {
      ASSERT_TRUE(texture);
      EXPECT_EQ(texture->width(), c.width);
      EXPECT_EQ(texture->height(), c.height);
      // Row 3 of 5 would become row 1 if the picture were upside down, and column 2 of 7 would
      // become column 4 if mirrored.
      EXPECT_EQ(texture->pixel(2, 3).r, 1.0f);
    } else {
      // A failed picture still gets its callback, with a null texture and the reason in the
      // result.
      EXPECT_FALSE(texture);
      EXPECT_NE(got->error.find(c.errorPart), std::string::npos) << got->error;
    }
  }
}

// The listener accepts no conversation, so the request can end only by its timeout.
TEST_F(HttpClientTest, SilentServerTimesOutWhileFramesGoOn) {
  SilentListener listener;
  ASSERT_NE(listener.port, 0);
  http().setTimeouts(2, 0.5);
  std::optional<HttpResult> got;
  const RequestId id = http().getText("https://127.0.0.1:" + std::to_string(listener.port) + "/feed.txt", {},
                                      [&](const HttpResult& r) { got = r; });
  const int frames = stepUntil(engine_, [&] { return !http().pending(id); }, 10);
  ASSERT_GE(frames, 0) << "no answer within 10 s";
  // If the request blocked inside step(), only a few frames would pass before it ended. With 2 ms
  // of sleep per frame, 20 frames need far less time than the wait.
  EXPECT_GT(frames, 20) << "frames must go on while the request waits";
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->ok);
  // curl words it by where the wait fell: "Operation timed out", or "SSL
  // connection timeout" while the handshake still waited (a loaded machine).
  EXPECT_TRUE(got->error.find("timed out") != std::string::npos ||
              got->error.find("SSL connection timeout") != std::string::npos)
      << got->error;
}

TEST_F(HttpClientTest, OwnerFormWaitsInARoutine) {
  auto& fetcher = engine_.createObject("fetcher").addComponent<HttpTestFetcher>();
  fetcher.startRoutine(fetcher.fetchAndWait(http(), trusted_->url + "feed.txt"));
  // Waits for the routine's flag rather than for the request, so this also shows that waitFor
  // wakes the routine.
  ASSERT_GE(stepUntil(engine_, [&] { return fetcher.finished; }), 0);
  EXPECT_EQ(fetcher.calls, 1);
  EXPECT_TRUE(fetcher.last.ok) << fetcher.last.error;
  EXPECT_EQ(fetcher.last.body.substr(0, 16), "Salon promo feed");
}

// Two requests belong to the destroyed object and a third has no owner. The third must be answered
// while the other two stay silent.
TEST_F(HttpClientTest, DestroyedOwnerHearsNothing) {
  SilentListener listener;
  ASSERT_NE(listener.port, 0);
  http().setTimeouts(2, 0.5);
  auto& object = engine_.createObject("fetcher");
  auto& fetcher = object.addComponent<HttpTestFetcher>();
  int calls = 0;
  // The silent server keeps the answer from coming before the destroy.
  const RequestId slow = http().getText(fetcher, "https://127.0.0.1:" + std::to_string(listener.port) + "/",
                                        {}, [&](const HttpResult&) { ++calls; });
  const RequestId fast = http().getText(fetcher, trusted_->url + "feed.txt", {}, [&](const HttpResult&) { ++calls; });
  // No frame is stepped between the requests and this call, so the test destroys the owner before
  // the engine has had a step to deal with any answer.
  engine_.destroy(object);
  bool laterDone = false;
  const RequestId later = http().getText(trusted_->url + "feed.txt", {}, [&](const HttpResult&) { laterDone = true; });
  // The callbacks of the first two must never run, so the ownerless request serves as the sign
  // that answers are being delivered again.
  ASSERT_GE(stepUntil(engine_, [&] { return laterDone; }), 0);
  EXPECT_FALSE(http().pending(slow));
  EXPECT_FALSE(http().pending(fast));
  EXPECT_FALSE(http().pending(later));
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CancelledRequestHearsNothing) {
  int cancelledCalls = 0;
  const RequestId first = http().getText(trusted_->url + "feed.txt", {}, [&](const HttpResult&) { ++cancelledCalls; });
  http().cancel(first);
  // Cancelling takes effect at once: no frame has been stepped yet.
  EXPECT_FALSE(http().pending(first));
  // Its callback is gone: had a worker taken it up, its answer is dropped.
  const HttpResult second = getText(trusted_->url + "feed.txt");
  EXPECT_TRUE(second.ok) << second.error;
  // The condition never holds, so this just runs frames for 0.1 s, giving a stray callback time to
  // show. It returns -1 by design and the result is not checked.
  stepUntil(engine_, [] { return false; }, 0.1);
  EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(HttpClientTest, AServerThatNeverAnswersHoldsUpNoOtherRequest) {
  SilentListener listener;
  ASSERT_NE(listener.port, 0);
  const RequestId stuck =
      http().getText("https://127.0.0.1:" + std::to_string(listener.port) + "/", {}, [](const HttpResult&) {});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // under way on a worker
  const HttpResult answered = getText(trusted_->url + "feed.txt");
  EXPECT_TRUE(answered.ok) << answered.error;
  // Shows that the second answer came while the first request was still waiting, not after it had
  // ended.
  EXPECT_TRUE(http().pending(stuck)) << "the silent server's request is still waiting";
  http().cancel(stuck);
}

TEST_F(HttpClientTest, ClosingMidTransferJoinsQuickly) {
  SilentListener listener;
  ASSERT_NE(listener.port, 0);
  // A client of the test's own, apart from the engine's service, so that the moment of its
  // destruction can be chosen and timed.
  auto client = std::make_unique<HttpClient>(engine_);
  bool called = false;
  client->getText("https://127.0.0.1:" + std::to_string(listener.port) + "/", {},
                  [&](const HttpResult&) { called = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // under way on the worker
  const auto before = std::chrono::steady_clock::now();
  // Destroys the client while its transfer waits on a server that stays silent; waiting for an
  // answer here would never end by itself.
  client.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  // Frames go on after the client is gone, so a callback left behind in the engine would be seen.
  stepUntil(engine_, [] { return false; }, 0.1);
  EXPECT_FALSE(called);
}

}  // namespace
