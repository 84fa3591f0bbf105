// The HTTPS client against a real local server (scripts/promo-server): the
// answers it passes on, the ones it refuses, and when callbacks are dropped.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "tests/support/test_host.h"

extern char** environ;

using namespace engine;
using engine::net::HttpClient;
using engine::net::HttpLimits;
using engine::net::HttpResult;
using engine::net::RequestId;

namespace {

namespace fs = std::filesystem;

bool haveOpenssl() { return std::system("command -v openssl >/dev/null 2>&1") == 0; }

// scripts/promo-server serving a folder, stopped with SIGTERM at the end.
class PromoServer {
 public:
  PromoServer(const fs::path& folder, const std::string& certName) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The server's request log would fill the test output; kept for a failed start.
    errorLog = folder.parent_path() / (folder.filename().string() + "-" + certName + ".log");
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string script = std::string(SALON_SOURCE_DIR) + "/scripts/promo-server";
    std::vector<std::string> args{"bash", script, "--port", "0", "--name", certName, folder.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "bash", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    readHeader(out[0]);
    close(out[0]);
  }
  ~PromoServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  bool ready() const { return !url.empty() && !ca.empty(); }

  std::string url;  // "https://localhost:PORT/"
  std::string ca;
  fs::path errorLog;

 private:
  // The script's first two lines: "url ..." and "ca ...".
  void readHeader(int fd) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::count(text.begin(), text.end(), '\n') < 2 && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) continue;
      char buf[256];
      const ssize_t n = read(fd, buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<size_t>(n));
    }
    size_t at = 0;
    while (at < text.size()) {
      const size_t end = text.find('\n', at);
      if (end == std::string::npos) break;
      const std::string line = text.substr(at, end - at);
      if (line.rfind("url ", 0) == 0) url = line.substr(4);
      if (line.rfind("ca ", 0) == 0) ca = line.substr(3);
      at = end + 1;
    }
  }
  pid_t pid_ = -1;
};

// A port that takes connections (the kernel completes them) and never answers.
class SilentListener {
 public:
  SilentListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 8) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
      return;
    port = ntohs(addr.sin_port);
  }
  ~SilentListener() { if (fd_ >= 0) close(fd_); }
  bool someoneConnected() const {
    pollfd p{fd_, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  }
  int port = 0;

 private:
  int fd_ = -1;
};

std::string pngIhdrOnly(uint32_t width, uint32_t height) {
  std::string b("\x89PNG\r\n\x1a\n", 8);
  b += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
  b += std::string("\x08\x06\0\0\0", 5);
  b += std::string("\0\0\0\0", 4);  // a CRC no one reaches
  return b;
}

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// The folder the servers serve: the fixtures plus pictures made here.
fs::path makeServedFolder() {
  const fs::path dir = testing_support::uniqueTempDir("http-served");
  const fs::path fixtures = fs::path(SALON_SOURCE_DIR) / "tests/fixtures/net";
  for (const auto& entry : fs::directory_iterator(fixtures)) fs::copy_file(entry.path(), dir / entry.path().filename());
  Texture icon(7, 5);
  icon.setPixel(2, 3, Color{1, 0, 0, 1});
  std::vector<uint8_t> png;
  encodePng(icon, png);
  writeFile(dir / "icon.png", std::string(png.begin(), png.end()));
  writeFile(dir / "huge.png", pngIhdrOnly(20000, 20000));
  writeFile(dir / "wide.png", pngIhdrOnly(2000, 10));
  writeFile(dir / "big.txt", std::string(300 * 1024, 'x'));
  // The server answers "sub" with a redirect to "sub/".
  fs::create_directory(dir / "sub");
  writeFile(dir / "sub/index.html", "redirected\n");
  return dir;
}

// Steps frames (and real time) until `done` holds; the frames it took, or -1.
int stepUntil(Engine& e, const std::function<bool()>& done, double realSeconds = 20) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  int frames = 0;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return -1;
    static_cast<ManualClock&>(e.clock()).advance(1.0 / 60);
    e.step();
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return frames;
}

class HttpTestFetcher : public Component {
  ENGINE_COMPONENT(HttpTestFetcher)
 public:
  int calls = 0;
  bool finished = false;
  HttpResult last;

  Routine fetchAndWait(HttpClient& http, std::string url) {
    const RequestId id = http.getText(*this, url, {}, [this](const HttpResult& r) { ++calls; last = r; });
    co_await http.waitFor(id);
    finished = true;
  }
};

struct Registered {
  Registered() { registry().add<HttpTestFetcher>(); }
} registered;

class HttpClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!haveOpenssl()) return;
    served_ = new fs::path(makeServedFolder());
    trusted_ = new PromoServer(*served_, "localhost");
    otherName_ = new PromoServer(*served_, "example.invalid");
  }
  static void TearDownTestSuite() {
    delete trusted_;
    delete otherName_;
    if (served_) {
      for (const char* name : {"localhost", "example.invalid"})
        fs::remove(served_->parent_path() / (served_->filename().string() + "-" + name + ".log"));
      fs::remove_all(*served_);
    }
    delete served_;
    trusted_ = otherName_ = nullptr;
    served_ = nullptr;
  }
  void SetUp() override {
    if (!haveOpenssl()) GTEST_SKIP() << "openssl is not installed: no local HTTPS server";
    for (PromoServer* server : {trusted_, otherName_})
      ASSERT_TRUE(server && server->ready())
          << "scripts/promo-server did not start: " << (server ? testing_support::fileText(server->errorLog) : "");
    http().setUserAgent("HttpClientTest/1.0");
    http().setTrustedCaFile(trusted_->ca);
  }
  HttpClient& http() { return engine_.service<HttpClient>(); }

  HttpResult getText(const std::string& url, HttpLimits limits = {}) {
    std::optional<HttpResult> got;
    const RequestId id = http().getText(url, limits, [&](const HttpResult& r) { got = r; });
    EXPECT_GE(stepUntil(engine_, [&] { return !http().pending(id); }), 0) << url;
    EXPECT_TRUE(got.has_value()) << url;
    return got.value_or(HttpResult{});
  }

  Engine engine_;
  static fs::path* served_;
  static PromoServer* trusted_;
  static PromoServer* otherName_;
};

fs::path* HttpClientTest::served_ = nullptr;
PromoServer* HttpClientTest::trusted_ = nullptr;
PromoServer* HttpClientTest::otherName_ = nullptr;

struct TextCase {
  const char* name;
  std::string path;  // under the trusted server
  size_t maxBytes;
  bool ok;
  long status;
  std::string bodyOrError;  // the body when ok, else a part of the error
};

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
  const std::vector<Case> cases{
      {"a self-signed certificate no one trusts", "", trusted_->url + "feed.txt", "certificate"},
      {"a trusted certificate for another host", otherName_->ca, otherName_->url + "feed.txt", "localhost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http().setTrustedCaFile(c.caFile);
    const HttpResult r = getText(c.url);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
  }
}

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
      EXPECT_EQ(texture->pixel(2, 3).r, 1.0f);
    } else {
      EXPECT_FALSE(texture);
      EXPECT_NE(got->error.find(c.errorPart), std::string::npos) << got->error;
    }
  }
}

TEST_F(HttpClientTest, SilentServerTimesOutWhileFramesGoOn) {
  SilentListener listener;
  ASSERT_NE(listener.port, 0);
  http().setTimeouts(2, 0.5);
  std::optional<HttpResult> got;
  const RequestId id = http().getText("https://127.0.0.1:" + std::to_string(listener.port) + "/feed.txt", {},
                                      [&](const HttpResult& r) { got = r; });
  const int frames = stepUntil(engine_, [&] { return !http().pending(id); }, 10);
  ASSERT_GE(frames, 0) << "no answer within 10 s";
  EXPECT_GT(frames, 20) << "frames must go on while the request waits";
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->ok);
  EXPECT_NE(got->error.find("timed out"), std::string::npos) << got->error;
}

TEST_F(HttpClientTest, OwnerFormWaitsInARoutine) {
  auto& fetcher = engine_.createObject("fetcher").addComponent<HttpTestFetcher>();
  fetcher.startRoutine(fetcher.fetchAndWait(http(), trusted_->url + "feed.txt"));
  ASSERT_GE(stepUntil(engine_, [&] { return fetcher.finished; }), 0);
  EXPECT_EQ(fetcher.calls, 1);
  EXPECT_TRUE(fetcher.last.ok) << fetcher.last.error;
  EXPECT_EQ(fetcher.last.body.substr(0, 16), "Salon promo feed");
}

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
  engine_.destroy(object);
  bool laterDone = false;
  const RequestId later = http().getText(trusted_->url + "feed.txt", {}, [&](const HttpResult&) { laterDone = true; });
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
  EXPECT_FALSE(http().pending(first));
  // One transfer at a time, in order: once the second is answered the first
  // would have been.
  const HttpResult second = getText(trusted_->url + "feed.txt");
  EXPECT_TRUE(second.ok) << second.error;
  stepUntil(engine_, [] { return false; }, 0.1);
  EXPECT_EQ(cancelledCalls, 0);
}

TEST_F(HttpClientTest, ClosingMidTransferJoinsQuickly) {
  SilentListener listener;
  ASSERT_NE(listener.port, 0);
  auto client = std::make_unique<HttpClient>(engine_);
  bool called = false;
  client->getText("https://127.0.0.1:" + std::to_string(listener.port) + "/", {},
                  [&](const HttpResult&) { called = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // under way on the worker
  const auto before = std::chrono::steady_clock::now();
  client.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
  stepUntil(engine_, [] { return false; }, 0.1);
  EXPECT_FALSE(called);
}

}  // namespace
