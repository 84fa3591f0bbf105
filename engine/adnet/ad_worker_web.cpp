// The browser's AdWorker: a page without the isolation headers threads need
// has no threads, so the jobs due run on the main loop itself, at the same
// point of the frame and in the same order as the desktop's worker runs
// them while the main loop waits.
#include "engine/adnet/ad_worker.h"

namespace engine::adnet {

AdWorker::AdWorker() = default;

AdWorker::~AdWorker() {
  std::vector<Job> left;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    left = std::move(jobs_);  // dropped undelivered, as a real SDK drops work at shutdown
    jobs_.clear();
  }
}

void AdWorker::deliverDue(double now) {
  std::vector<Job> due;
  {
    std::lock_guard lock(mutex_);
    if (stopping_ || !anyDue(now)) return;
    due = takeDue(now);
  }
  // Jobs these jobs post wait for the next call, as on the desktop.
  runJobs(due);
}

}  // namespace engine::adnet
