// The desktop's side of HttpClient: libcurl, on the client's own threads.
#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/net/http_client.h"
#include "engine/platform/log.h"

namespace engine::net {

namespace {
std::once_flag g_curlInit;
}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine) {
  // libcurl's global setup has to come before the first worker uses it, and one setup serves every
  // client in the process.
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  for (int i = 0; i < kHttpWorkers; ++i) threads_.emplace_back([this] { loop(); });
  hookFrames();
}

HttpClient::~HttpClient() {
  engine_.removeStageHandler(stageHandler_);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // The flag ends a transfer at libcurl's next progress call; without it a join could wait out
    // the whole timeout, 30 seconds by default.
    for (const auto& flag : running_) flag->store(true);
  }
  wake_.notify_all();
  for (std::thread& thread : threads_)
    if (thread.joinable()) thread.join();
}

void HttpClient::enqueue(Job job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

// Holds the lock except while waiting and during run(), so the other workers can take jobs while
// this one transfers.
void HttpClient::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    if (job.cancelled->load()) continue;
    running_.push_back(job.cancelled);
    lock.unlock();
    Finished done = run(job);
    lock.lock();
    // Matched by pointer: the flag belongs to this request alone, so another worker's entry is not
    // taken out.
    running_.erase(std::find(running_.begin(), running_.end(), job.cancelled));
    if (!job.cancelled->load()) finished_.push_back(std::move(done));
  }
}

HttpClient::Finished HttpClient::run(Job& job) {
  Finished done{job.id, fetchOnce(job.url, job.limits.maxBodyBytes, job.settings, *job.cancelled), nullptr};
  // Still on the worker thread, so checking a picture does not hold up the main loop.
  if (done.result.ok && job.image) checkImageAnswer(done.result, job.limits, done.texture);
  if (!done.result.ok && !job.cancelled->load())
    logWarning("http: request " + std::to_string(job.id) + " failed: " + done.result.error);
  return done;
}

}  // namespace engine::net
