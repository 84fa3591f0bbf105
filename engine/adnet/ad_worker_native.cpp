// The desktop's AdWorker: its own thread, woken once a frame with the jobs due.
#include "engine/adnet/ad_worker.h"

namespace engine::adnet {

AdWorker::AdWorker() : thread_([this] { loop(); }) {}

AdWorker::~AdWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AdWorker::deliverDue(double now) {
  std::unique_lock lock(mutex_);
  if (!anyDue(now) || stopping_) return;  // nothing to hand over: no need to wake the thread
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
    std::vector<Job> due = takeDue(roundNow_);
    lock.unlock();
    runJobs(due);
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
