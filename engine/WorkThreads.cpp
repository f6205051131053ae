/*
 * Post and Work share the queue and the thread count under mutex_; a thread runs tasks until it
 * finds the queue empty, then ends.
 */
#include "engine/WorkThreads.h"

#include <algorithm>

namespace corv::engine {

WorkThreads::WorkThreads(unsigned most) : most_(std::max(most, 1u)) {}

WorkThreads::~WorkThreads() {
  for (std::thread& thread : threads_) thread.join();
}

unsigned WorkThreads::Within(unsigned limit) {
  return std::clamp(std::thread::hardware_concurrency(), 1u, std::max(limit, 1u));
}

void WorkThreads::Post(std::function<void()> task) {
  const std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
  if (working_ < most_ && working_ < tasks_.size()) {
    ++working_;
    threads_.emplace_back(&WorkThreads::Work, this);
  }
}

void WorkThreads::Work() {
  for (;;) {
    std::function<void()> task;
    {
      const std::lock_guard lock(mutex_);
      if (tasks_.empty()) {
        // Lowered under the same lock as the empty check, so that a Post right after it no longer
        // counts on this thread and can start another.
        --working_;
        return;
      }
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}

}  // namespace corv::engine
