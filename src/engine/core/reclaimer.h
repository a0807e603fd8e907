#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/service.h"

namespace engine {

/// Frees large blocks of memory on a thread of its own. The system takes a block of megabytes back a page at a time,
/// which costs the thread that frees it a millisecond or more: a floor's teardown that let go of its room meshes in
/// the frame would stall that frame. The Engine makes it first, so that it is the last service to end.
class Reclaimer : public Service<Reclaimer> {
 public:
  /// Smaller blocks come from the allocator's own pools, and are freed at once.
  static constexpr size_t kLargeBytes = 256 * 1024;

  Reclaimer();
  /// Frees what is still waiting, then stops the thread.
  ~Reclaimer();

  /// Leaves `storage` empty. A large block goes to the thread, a small one is freed here, as is every block while
  /// no Engine runs.
  template <class T>
  static void Free(std::vector<T>& storage) {
    Reclaimer* reclaimer = Existing();
    if (!reclaimer || storage.capacity() * sizeof(T) < kLargeBytes) return std::vector<T>().swap(storage);
    reclaimer->Take(std::make_shared<std::vector<T>>(std::move(storage)));
    storage = {};
  }

  /// Waits until every block handed over so far is freed.
  void Settle();

 private:
  void Take(std::shared_ptr<void> block);
  void Run();

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::shared_ptr<void>> waiting;
  bool freeing = false;
  bool stopping = false;
  std::thread worker;
};

}  // namespace engine
