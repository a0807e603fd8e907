/*
 * Passes blocks to one worker thread under a mutex. A single condition variable wakes both the
 * worker and Settle.
 */
#include "engine/core/reclaimer.h"

namespace engine {

Reclaimer::Reclaimer() : worker([this] { Run(); }) {}

Reclaimer::~Reclaimer() {
  {
    const std::scoped_lock lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  worker.join();
}

void Reclaimer::Take(std::shared_ptr<void> block) {
  {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(block));
  }
  changed.notify_all();
}

void Reclaimer::Settle() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return waiting.empty() && !freeing; });
}

void Reclaimer::Run() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [this] { return stopping || !waiting.empty(); });
    // Empty here means stopping, so waiting blocks are freed before the thread ends.
    if (waiting.empty()) return;
    std::vector<std::shared_ptr<void>> taken = std::exchange(waiting, {});
    freeing = true;
    // Frees with the mutex released, so that Take is not held up; `freeing` keeps Settle waiting
    // meanwhile.
    lock.unlock();
    taken.clear();
    lock.lock();
    freeing = false;
    changed.notify_all();
  }
}

}  // namespace engine
