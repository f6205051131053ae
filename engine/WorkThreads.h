#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace corv::engine {

// Runs tasks on up to `most` threads of its own, started as tasks come and ended when none is
// left; the destructor waits for every task posted.
class WorkThreads {
 public:
  explicit WorkThreads(unsigned most);
  ~WorkThreads();
  WorkThreads(const WorkThreads&) = delete;
  WorkThreads& operator=(const WorkThreads&) = delete;

  void Post(std::function<void()> task);

  // As many threads as the machine runs at once, within 1 .. `limit`.
  static unsigned Within(unsigned limit);

 private:
  void Work();

  const unsigned most_;
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
  unsigned working_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace corv::engine
