// The browser's side of HttpClient: each accepted request is a fetch of the
// page (emscripten's fetch API, asynchronous, no thread), answered on the main
// loop like the desktop's, with the same body cap and picture checks. The
// browser keeps its own CA store and user agent; a trusted CA file has no
// meaning there and is ignored.
#include <emscripten/fetch.h>

#include <cstring>

#include "engine/net/http_client.h"
#include "engine/platform/log.h"

namespace engine::net {

namespace {

struct InFlight {
  HttpClient* client;
  std::weak_ptr<bool> clientAlive;
  RequestId id;
  HttpLimits limits;
  bool image;
  std::shared_ptr<std::atomic<bool>> cancelled;
};

}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine) { hookFrames(); }

HttpClient::~HttpClient() {
  engine_.removeStageHandler(stageHandler_);
  *alive_ = false;  // fetches still under way answer nobody
}

void HttpClient::enqueue(Job job) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(std::max(job.settings.totalTimeoutMs, 1L));
  attr.userData = new InFlight{this, alive_, job.id, job.limits, job.image, job.cancelled};
  auto answered = [](emscripten_fetch_t* fetch) {
    std::unique_ptr<InFlight> f(static_cast<InFlight*>(fetch->userData));
    Finished done{f->id, HttpResult{}, nullptr};
    HttpResult& r = done.result;
    r.status = fetch->status;
    if (fetch->status == 0) {
      r.error = "the request failed (no answer, a timeout, or refused by the browser)";
    } else if (fetch->status < 200 || fetch->status > 299) {
      r.error = "HTTP status " + std::to_string(fetch->status);
    } else if (fetch->numBytes > f->limits.maxBodyBytes) {
      r.error = "the answer is larger than " + std::to_string(f->limits.maxBodyBytes) + " bytes";
    } else {
      r.ok = true;
      r.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
    std::shared_ptr<bool> alive = f->clientAlive.lock();
    if (!alive || !*alive || f->cancelled->load()) return;
    if (r.ok && f->image) checkImageAnswer(r, f->limits, done.texture);
    if (!r.ok) logWarning("http: request " + std::to_string(f->id) + " failed: " + r.error);
    f->client->finished_.push_back(std::move(done));
  };
  attr.onsuccess = answered;
  attr.onerror = answered;
  emscripten_fetch(&attr, job.url.c_str());
}

}  // namespace engine::net
