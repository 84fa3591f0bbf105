/*
 * Runs GETs on worker threads and answers them on the main loop. start() files the callback under
 * a new id and queues a job; a worker takes it in loop(), fetches and checks it in run(), and puts
 * the outcome in finished_, which deliverFinished() empties at the platform-events stage. mutex_
 * guards the queue, the finished list, the running flags and stopping_. callbacks_ and settings_
 * stay with the main thread, so workers see only the copies in their job. A request's cancel flag
 * is shared by its callback and its job.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/component.h"
#include "engine/gfx/texture.h"
#include "engine/net/png_header.h"
#include "engine/net/url_check.h"
#include "engine/platform/log.h"

namespace engine::net {

namespace {

std::once_flag g_curlInit;

long toMilliseconds(double seconds) {
  if (!(seconds > 0)) return 1;  // libcurl takes 0 as "no timeout"; NaN and negatives end at once
  // Rounding up turns 0.0002 seconds into 1 ms, not into the 0 that means no timeout. The cap of
  // one day, 86,400,000 ms, fits a 32-bit long and also catches infinity.
  return static_cast<long>(std::min(std::ceil(seconds * 1000), 24.0 * 3600 * 1000));
}

void checkImage(HttpResult& result, const HttpLimits& limits, std::shared_ptr<Texture>& texture) {
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(result.body.data()), result.body.size());
  std::string why;
  const auto size = readPngSize(bytes, why);
  // A small file that declares a huge picture is refused here, before memory is spent on decoding
  // it. Negative limits count as 0, since the cast to unsigned would make them huge.
  if (size && (size->width > static_cast<uint32_t>(std::max(limits.maxWidth, 0)) ||
               size->height > static_cast<uint32_t>(std::max(limits.maxHeight, 0)))) {
    why = "picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) +
          " is larger than the limit of " + std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
  } else if (size) {
    texture = decodePng(bytes, &why);
  }
  if (!texture) {
    result.ok = false;
    result.error = why.empty() ? "the picture could not be decoded" : why;
  }
}

}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine) {
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  for (int i = 0; i < kHttpWorkers; ++i) threads_.emplace_back([this] { loop(); });
  settings_.userAgent = "engine-http/1.0";
  stageHandler_ = engine_.addStageHandler(Stage::PlatformEvents, [this] {
    cancelDeadOwners();
    deliverFinished();
  });
}

HttpClient::~HttpClient() {
  engine_.removeStageHandler(stageHandler_);
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a worker about to sleep cannot miss it. Jobs still queued are dropped
    // and their callbacks never run.
    stopping_ = true;
    for (const auto& flag : running_) flag->store(true);
  }
  wake_.notify_all();
  for (std::thread& thread : threads_)
    if (thread.joinable()) thread.join();
}

void HttpClient::setUserAgent(std::string userAgent) { settings_.userAgent = std::move(userAgent); }

void HttpClient::setTrustedCaFile(std::filesystem::path file) { settings_.extraCaFile = file.string(); }

void HttpClient::setTimeouts(double connectSeconds, double totalSeconds) {
  settings_.connectTimeoutMs = toMilliseconds(connectSeconds);
  settings_.totalTimeoutMs = toMilliseconds(totalSeconds);
}

RequestId HttpClient::getText(const std::string& url, HttpLimits limits, TextCallback done) {
  Callback cb;
  cb.text = std::move(done);
  return start(url, limits, false, std::move(cb));
}

RequestId HttpClient::getText(Component& owner, const std::string& url, HttpLimits limits, TextCallback done) {
  Callback cb;
  cb.text = std::move(done);
  cb.owner = &owner;
  cb.ownerAnchor = owner.anchor();
  return start(url, limits, false, std::move(cb));
}

RequestId HttpClient::getImage(const std::string& url, HttpLimits limits, ImageCallback done) {
  Callback cb;
  cb.image = std::move(done);
  return start(url, limits, true, std::move(cb));
}

RequestId HttpClient::getImage(Component& owner, const std::string& url, HttpLimits limits, ImageCallback done) {
  Callback cb;
  cb.image = std::move(done);
  cb.owner = &owner;
  cb.ownerAnchor = owner.anchor();
  return start(url, limits, true, std::move(cb));
}

RequestId HttpClient::start(const std::string& url, HttpLimits limits, bool image, Callback callback) {
  const RequestId id = nextId_++;
  callback.cancelled = std::make_shared<std::atomic<bool>>(false);
  // Built before the callback is moved away, as it copies the callback's cancel flag.
  Job job{id, url, limits, image, settings_, callback.cancelled};
  callbacks_.emplace(id, std::move(callback));
  if (const std::string why = refuseUrl(url); !why.empty()) {
    // The URL itself is not logged: it may carry a password.
    logWarning("http: request " + std::to_string(id) + " refused: " + why);
    std::lock_guard lock(mutex_);
    // Even a refusal waits in finished_, so the callback never runs inside getText() or getImage()
    // and the caller has the id first.
    finished_.push_back({id, HttpResult{false, 0, {}, why}, nullptr});
    return id;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  return id;
}

void HttpClient::cancel(RequestId id) {
  auto it = callbacks_.find(id);
  if (it == callbacks_.end()) return;
  // The job holds the flag too, so it outlives the erased callback. A result already in finished_
  // then finds no callback and is dropped.
  it->second.cancelled->store(true);
  callbacks_.erase(it);
}

Routine HttpClient::waitFor(RequestId id) {
  while (pending(id)) co_await nextFrame();
}

void HttpClient::cancelDeadOwners() {
  for (auto it = callbacks_.begin(); it != callbacks_.end();) {
    if (it->second.ownerAnchor && !it->second.ownerAnchor->alive()) {
      it->second.cancelled->store(true);
      it = callbacks_.erase(it);
    } else {
      ++it;
    }
  }
}

void HttpClient::deliverFinished() {
  std::vector<Finished> finished;
  {
    std::lock_guard lock(mutex_);
    // Taken out in one swap so that callbacks run without the lock: one that makes a new request
    // locks mutex_ again in start().
    finished.swap(finished_);
  }
  for (Finished& f : finished) {
    auto it = callbacks_.find(f.id);
    if (it == callbacks_.end()) continue;  // cancelled, or its owner is gone
    // Out of the map before the call, so inside its own callback the request is no longer pending.
    Callback cb = std::move(it->second);
    callbacks_.erase(it);
    // An earlier callback in this batch may have destroyed the owner.
    if (cb.ownerAnchor && !cb.ownerAnchor->alive()) continue;
    engine_.guard(cb.owner, "http callback", [&] {
      if (cb.image) cb.image(f.result, f.texture);
      else if (cb.text) cb.text(f.result);
    });
  }
}

void HttpClient::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    if (job.cancelled->load()) continue;
    // Listed before the lock is let go, so the destructor finds the flag of every transfer under
    // way.
    running_.push_back(job.cancelled);
    lock.unlock();
    Finished done = run(job);
    lock.lock();
    running_.erase(std::find(running_.begin(), running_.end(), job.cancelled));
    if (!job.cancelled->load()) finished_.push_back(std::move(done));
  }
}

HttpClient::Finished HttpClient::run(Job& job) {
  Finished done{job.id, fetchOnce(job.url, job.limits.maxBodyBytes, job.settings, *job.cancelled), nullptr};
  if (done.result.ok && job.image) checkImage(done.result, job.limits, done.texture);
  if (!done.result.ok && !job.cancelled->load())
    logWarning("http: request " + std::to_string(job.id) + " failed: " + done.result.error);
  return done;
}

}  // namespace engine::net
