#include "engine/platform/off_thread.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/platform/log.h"

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

namespace {

struct Running {
  std::shared_ptr<OffThreadJob> job;
  std::thread thread;
};

struct Jobs {
  std::mutex mutex;
  std::vector<Running> running;
  // A job still running when the process ends is waited for, not cut off.
  ~Jobs() {
    for (Running& r : running)
      if (r.thread.joinable()) r.thread.join();
  }
};

Jobs& jobs() {
  static Jobs j;
  return j;
}

}  // namespace

bool offThreadHasThreads() { return kThreads; }

void OffThreadJob::wait() const {
  while (!done()) std::this_thread::yield();
}

std::shared_ptr<OffThreadJob> runOffThread(std::function<void()> work) {
  auto job = std::make_shared<OffThreadJob>();
  if (!kThreads) {
    work();
    job->done_.store(true, std::memory_order_release);
    return job;
  }
  Jobs& j = jobs();
  std::lock_guard lock(j.mutex);
  // Threads of jobs already over are joined here, so none piles up.
  std::erase_if(j.running, [](Running& r) {
    if (!r.job->done()) return false;
    r.thread.join();
    return true;
  });
  auto run = [job, work = std::move(work)] {
    work();
    job->done_.store(true, std::memory_order_release);
  };
  try {
    j.running.push_back({job, std::thread(run)});
  } catch (const std::system_error& e) {
    // No thread to be had (a process at its limit): the work is done here.
    logWarning(std::string("off-thread job: no thread (") + e.what() + "); it runs on the calling thread");
    run();
  }
  return job;
}

void waitForOffThreadJobs() {
  std::vector<Running> all;
  {
    Jobs& j = jobs();
    std::lock_guard lock(j.mutex);
    all.swap(j.running);
  }
  for (Running& r : all) r.thread.join();
}

}  // namespace engine
