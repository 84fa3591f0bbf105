// Work off the main thread: a long, rare job (a photo's PNG encode and file
// write) runs on a thread of its own where the platform has threads, and at
// once, inline, where it has none (a web build without cross-origin
// isolation). Either way the caller looks at done() on later frames and takes
// the result on the main thread; the job must not touch the scene, the log's
// listeners or anything else the main thread owns.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace engine {

class OffThreadJob {
 public:
  bool done() const { return done_.load(std::memory_order_acquire); }
  // Blocks until done (a scene that goes while its job runs).
  void wait() const;

 private:
  friend std::shared_ptr<OffThreadJob> runOffThread(std::function<void()> work);
  std::atomic<bool> done_{false};
};

// Starts `work`; the job is done once it has returned.
std::shared_ptr<OffThreadJob> runOffThread(std::function<void()> work);
// Whether jobs run on threads of their own here.
bool offThreadHasThreads();
// Waits for every job started (at the end of a run, so no write is cut short).
void waitForOffThreadJobs();

}  // namespace engine
