// Work off the main thread: a std::async where the platform has threads; in
// the browser (no threads without the page's isolation headers) the work runs
// at once on the calling thread and the future comes back ready. Callers keep
// one way of waiting and polling either way.
#pragma once

#include <exception>
#include <future>
#include <type_traits>
#include <utility>

namespace engine {

// background_native.cpp, background_web.cpp
bool platformHasThreads();

template <class Work>
auto startInBackground(Work work) -> std::future<std::invoke_result_t<Work&>> {
  using Result = std::invoke_result_t<Work&>;
  if (platformHasThreads()) return std::async(std::launch::async, std::move(work));
  std::promise<Result> promise;
  try {
    if constexpr (std::is_void_v<Result>) {
      work();
      promise.set_value();
    } else {
      promise.set_value(work());
    }
  } catch (...) {
    promise.set_exception(std::current_exception());
  }
  return promise.get_future();
}

}  // namespace engine
