// Local servers for the tests and benchmarks that download: a server process
// that prints "url ..." and "ca ..." first (scripts/promo-server serving a
// folder over HTTPS, or any script that does the same), and a port that
// takes connections and never answers.
//
// Header-only, so the benchmarks (which do not link the test support) start
// their server the same way the tests do.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace testing_support {

inline bool haveOpenssl() { return std::system("command -v openssl >/dev/null 2>&1") == 0; }

// The command that serves `folder` with scripts/promo-server on a free
// port, its certificate made for `certName`.
inline std::vector<std::string> promoServerCommand(const std::filesystem::path& folder,
                                                   const std::string& certName = "localhost") {
  return {"bash", std::string(SALON_SOURCE_DIR) + "/scripts/promo-server", "--port", "0", "--name", certName,
          folder.string()};
}

// A server process that prints "url ..." and "ca ..." first; its standard
// error (the request log) goes to `log`. Stopped with SIGTERM.
class ServerProcess {
 public:
  ServerProcess(std::vector<std::string> args, std::filesystem::path log) : log(std::move(log)) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, this->log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (pid_ > 0) readHeader(out[0]);
    close(out[0]);
  }
  ~ServerProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool ready() const { return !url.empty() && !ca.empty(); }

  // What the server wrote to its log so far (why it did not start, say).
  std::string logText() const {
    std::ifstream in(log, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The paths of the GETs it answered whose path starts with `prefix`.
  std::vector<std::string> requests(const std::string& prefix) const {
    const std::string text = logText();
    static const std::regex line("\"GET (\\S+) HTTP/");
    std::vector<std::string> paths;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line); it != std::sregex_iterator(); ++it)
      if (std::string path = (*it)[1]; path.starts_with(prefix)) paths.push_back(path);
    return paths;
  }

  std::string url;  // "https://localhost:PORT/"
  std::string ca;
  std::filesystem::path log;

 private:
  // The first two lines, within 30 s: a server that says nothing is not ready.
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
    std::istringstream lines(text);
    for (std::string l; std::getline(lines, l);) {
      if (l.rfind("url ", 0) == 0) url = l.substr(4);
      if (l.rfind("ca ", 0) == 0) ca = l.substr(3);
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
  ~SilentListener() {
    if (fd_ >= 0) close(fd_);
  }
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  bool someoneConnected() const {
    pollfd p{fd_, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
  }
  int port = 0;

 private:
  int fd_ = -1;
};

}  // namespace testing_support
