#include "engine/adnet/ad_worker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/platform/log.h"

namespace engine::adnet {

namespace {
// Clock sums drift by a few ulps; a result due at 1.0 s arrives at 1.0 s.
constexpr double kDueSlack = 1e-9;
thread_local bool t_inJob = false;
}  // namespace

bool AdWorker::inJob() { return t_inJob; }

void AdWorker::post(double due, std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back({due, nextOrder_++, std::move(job)});
}

size_t AdWorker::pending() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

std::vector<AdWorker::Job> AdWorker::takeDue(double now) {
  std::vector<Job> due;
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->due <= now + kDueSlack) {
      due.push_back(std::move(*it));
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(),
            [](const Job& a, const Job& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  return due;
}

bool AdWorker::anyDue(double now) const {
  return std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.due <= now + kDueSlack; });
}

void AdWorker::runJobs(std::vector<Job>& due) {
  t_inJob = true;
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
  t_inJob = false;
}

}  // namespace engine::adnet
