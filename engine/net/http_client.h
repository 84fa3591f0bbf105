// HttpClient: HTTPS GETs of text documents and PNG pictures, for content the
// game fetches from its own servers (a cross-promotion feed and its icons).
//
//   auto& http = engine.service<net::HttpClient>();
//   http.setUserAgent("Game/1.0");
//   http.getText(*this, url, {256 * 1024}, [this](const net::HttpResult& r) { ... });
//   RequestId id = http.getImage(*this, iconUrl, {1 << 20}, [this](auto& r, auto texture) { ... });
//   co_await http.waitFor(id);   // inside a routine
//
// Transfers run side by side on the client's own threads (kHttpWorkers of
// them, so one slow server does not hold up the rest); their results are
// handed to the callbacks on the main loop, at the platform-events stage of a
// later frame, inside the engine's error boundary. A URL the client refuses
// (not https, a user name or password in it) is answered the same way,
// without any request. A callback given with an owner component is never
// called once that component is destroyed: its transfer is cancelled.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/net/http_transfer.h"
#include "engine/net/http_types.h"

namespace engine {
class Texture;
}

namespace engine::net {

inline constexpr int kHttpWorkers = 4;

class HttpClient : public Service {
 public:
  using TextCallback = std::function<void(const HttpResult&)>;
  // The texture is null unless the result is ok.
  using ImageCallback = std::function<void(const HttpResult&, std::shared_ptr<Texture>)>;

  explicit HttpClient(Engine& engine);
  ~HttpClient() override;  // cancels what is left and joins the threads

  // Settings for requests made after the call.
  void setUserAgent(std::string userAgent);           // e.g. "Game/1.0"
  void setTrustedCaFile(std::filesystem::path file);  // trusted besides the system store; empty: none
  void setTimeouts(double connectSeconds, double totalSeconds);

  RequestId getText(const std::string& url, HttpLimits limits, TextCallback done);
  RequestId getText(Component& owner, const std::string& url, HttpLimits limits, TextCallback done);
  // PNG only; the header's size is checked against the limits before decoding.
  RequestId getImage(const std::string& url, HttpLimits limits, ImageCallback done);
  RequestId getImage(Component& owner, const std::string& url, HttpLimits limits, ImageCallback done);

  // Its callback will not be called; a transfer under way is stopped.
  void cancel(RequestId id);
  // Until its callback has been called (or dropped).
  bool pending(RequestId id) const { return callbacks_.count(id) != 0; }
  size_t pendingCount() const { return callbacks_.size(); }

  // For routines: ends once the request is no longer pending.
  Routine waitFor(RequestId id);

 private:
  struct Job {
    RequestId id = 0;
    std::string url;
    HttpLimits limits;
    bool image = false;
    TransferSettings settings;
    std::shared_ptr<std::atomic<bool>> cancelled;
  };
  struct Finished {
    RequestId id = 0;
    HttpResult result;
    std::shared_ptr<Texture> texture;
  };
  struct Callback {
    TextCallback text;
    ImageCallback image;
    Component* owner = nullptr;
    AnchorPtr ownerAnchor;  // set for the owner forms
    std::shared_ptr<std::atomic<bool>> cancelled;
  };

  RequestId start(const std::string& url, HttpLimits limits, bool image, Callback callback);
  void loop();
  Finished run(Job& job);
  void deliverFinished();
  void cancelDeadOwners();

  Engine& engine_;
  int stageHandler_ = 0;
  TransferSettings settings_;
  RequestId nextId_ = 1;
  std::map<RequestId, Callback> callbacks_;  // main thread only

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<Finished> finished_;
  std::vector<std::shared_ptr<std::atomic<bool>>> running_;  // the cancel flags of the transfers under way
  bool stopping_ = false;
  std::vector<std::thread> threads_;  // started once the members above exist
};

}  // namespace engine::net
