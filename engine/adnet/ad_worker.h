// AdWorker: the ad network's own thread, which delivers results the way a
// real SDK does: off the main loop (in the browser, which has no threads
// here, on the main loop at the same point: ad_worker_web.cpp). Each job has a due time on the engine's
// clock; the main loop publishes the clock once a frame (deliverDue) and
// waits while the worker runs every job that is due by then, so the frame a
// result arrives in never depends on thread timing, and the main loop is
// parked while a job's callbacks run.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::adnet {

class AdWorker {
 public:
  AdWorker();
  ~AdWorker();  // stops and joins; jobs not yet due are dropped undelivered
  AdWorker(const AdWorker&) = delete;
  AdWorker& operator=(const AdWorker&) = delete;

  // Any thread. `job` runs on the worker once a deliverDue's `now` reaches `due`.
  void post(double due, std::function<void()> job);
  // Main loop: runs on the worker every job due by `now` (in due order, then
  // in the order posted) and returns once they ran. Jobs those jobs post
  // wait for the next call, so a job that posts itself cannot spin a frame.
  void deliverDue(double now);
  size_t pending() const;
  std::thread::id threadId() const { return thread_.get_id(); }
  // True while a job runs on this thread.
  static bool inJob();

 private:
  struct Job {
    double due;
    uint64_t order;
    std::function<void()> run;
  };
  void loop();
  // With the lock held: the jobs due by `now`, taken out, in the order they run.
  std::vector<Job> takeDue(double now);
  bool anyDue(double now) const;
  // Off the lock: each job, inside its own guard.
  static void runJobs(std::vector<Job>& due);

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // the worker waits on it for a round or the stop
  std::condition_variable done_;  // deliverDue waits on it for the round's end
  std::vector<Job> jobs_;
  uint64_t nextOrder_ = 0;
  double roundNow_ = 0;
  uint64_t roundsAsked_ = 0;
  uint64_t roundsDone_ = 0;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once the members above exist
};

}  // namespace engine::adnet
