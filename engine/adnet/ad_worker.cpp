#include "engine/adnet/ad_worker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/log.h"

namespace engine::adnet {

namespace {
// Clock sums drift by a few ulps; a result due at 1.0 s arrives at 1.0 s.
constexpr double kDueSlack = 1e-9;
}  // namespace

AdWorker::AdWorker() : thread_([this] { loop(); }) {}

AdWorker::~AdWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AdWorker::post(double due, std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back({due, nextOrder_++, std::move(job)});
}

size_t AdWorker::pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

void AdWorker::deliverDue(double now) {
  std::unique_lock lock(mutex_);
  const bool anyDue = std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.due <= now + kDueSlack; });
  if (!anyDue || stopping_) return;  // nothing to hand over: no need to wake the thread
  roundNow_ = now;
  const uint64_t round = ++roundsAsked_;
  wake_.notify_one();
  done_.wait(lock, [&] { return roundsDone_ >= round || stopping_; });
}

void AdWorker::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || roundsAsked_ != roundsDone_; });
    if (stopping_) break;
    const uint64_t round = roundsAsked_;
    std::vector<Job> due;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      if (it->due <= roundNow_ + kDueSlack) {
        due.push_back(std::move(*it));
        it = jobs_.erase(it);
      } else {
        ++it;
      }
    }
    std::sort(due.begin(), due.end(),
              [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    lock.unlock();
    for (Job& job : due) {
      // A throwing callback of the game must not end the process from here.
      try {
        job.run();
      } catch (const std::exception& e) {
        logError(std::string("error in an ad callback on the ad thread: ") + e.what());
      } catch (...) {
        logError("error in an ad callback on the ad thread: unknown error");
      }
    }
    due.clear();  // the jobs' captures go here, off the lock
    lock.lock();
    roundsDone_ = round;
    done_.notify_all();
  }
  // Dropped undelivered, on this thread, as a real SDK drops work at shutdown.
  std::vector<Job> left = std::move(jobs_);
  jobs_.clear();
  lock.unlock();
  left.clear();
}

}  // namespace engine::adnet
